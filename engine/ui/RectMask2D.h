#pragma once
// Clips everything under its element to the element's rect on screen, for
// drawing and for the pointer (a scroll view's viewport carries one).
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

class RectMask2D final : public Component {
public:
  static void reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace eng
