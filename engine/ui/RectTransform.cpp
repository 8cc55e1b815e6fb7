#include "engine/ui/RectTransform.h"

namespace eng {

void RectTransform::onCloned(const Component& source) {
  // A copy starts where its source was, so a move made by instantiate's
  // position is seen as a move.
  const auto& s = static_cast<const RectTransform&>(source);
  placed_ = s.placed_;
  written_ = s.written_;
  size_ = s.size_;
  screenRect_ = s.screenRect_;
}

void RectTransform::reflect(TypeBuilder<RectTransform>& b) {
  b.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace eng
