#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

namespace eng {

void RectTransform::onCloned(const Component& source) {
  // A copy left where its source sat keeps its anchored position under its
  // new parent; one given a position by instantiate is laid out to stay there.
  cloned_ = true;
  sourceLocal_ = Vec2(source.transform().localPosition());
}

void RectTransform::reflect(TypeBuilder<RectTransform>& b) {
  b.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace eng
