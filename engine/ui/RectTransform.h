#pragma once
// Placement of an interface element inside its parent's rect, next to the
// object's Transform. Each frame the layout computes the rect from the parent
// chain and moves the Transform to the rect's centre (in screen pixels), so
// the world position of an element is where it is drawn. Code that moves the
// Transform instead moves the element: the layout folds that move back into
// anchoredPosition.
//
// Units are the canvas's reference units (1080 x 1920 by default); y is up.
//   size  = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point = lerp(anchor box min, anchor box max, pivot) + anchoredPosition
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

namespace detail {
class UiTree;
}

class RectTransform final : public Component {
public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // As of the last layout: the rect's size in reference units, and its
  // bounds on screen (xmin, ymin, xmax, ymax in pixels).
  Vec2 rectSize() const { return size_; }
  Vec4 screenRect() const { return screenRect_; }
  Vec2 screenCenter() const { return {(screenRect_.x + screenRect_.z) / 2, (screenRect_.y + screenRect_.w) / 2}; }

  void onCloned(const Component& source) override;

  static void reflect(TypeBuilder<RectTransform>& b);

private:
  friend class detail::UiTree;
  bool placed_ = false;   // the layout has written the Transform at least once
  Vec2 written_{0, 0};    // the local position it wrote
  bool cloned_ = false;   // made by instantiate and not laid out yet
  Vec2 sourceLocal_{0, 0};  // where its source sat in its parent
  Vec2 size_{0, 0};
  Vec4 screenRect_{0, 0, 0, 0};
};

}  // namespace eng
