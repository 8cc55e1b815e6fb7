#pragma once
// Places the active children of its element in cells, row by row from the
// top-left: `columns` per row (1 makes a vertical list). With fitContent the
// element's height follows the rows, which is what a scroll view's content
// needs for its limits. Units are reference units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

class GridLayoutGroup final : public Component {
public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Vec4 padding{0, 0, 0, 0};  // left, right, top, bottom
  int columns = 1;
  bool fitContent = true;

  static void reflect(TypeBuilder<GridLayoutGroup>& b) {
    b.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("padding", &GridLayoutGroup::padding)
        .field("columns", &GridLayoutGroup::columns)
        .field("fitContent", &GridLayoutGroup::fitContent);
  }
};

}  // namespace eng
