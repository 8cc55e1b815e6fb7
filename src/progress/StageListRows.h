#pragma once
// Where the rows of the numbered stage list sit and which of them can be seen.
// The list places its own rows, one under the other from the top of its
// content, so it knows every row's height without laying the rows out: only
// the rows near the viewport are kept active, which keeps a list of thousands
// of stages as cheap to draw and scroll as one of a hundred.

namespace game {

struct StageListRows {
  int count = 0;         // rows in the list
  float pitch = 260;     // distance from one row's top to the next, in interface units
  float rowHeight = 240;
  float topPad = 40;     // space above the first row and below the last

  float contentHeight() const;
  // The row's top, measured down from the content's top, in interface units.
  float rowTop(int row) const;
  // The row's centre height in world units, given the content's top in world
  // units and the world size of one interface unit.
  float rowCentreWorldY(int row, float contentTopWorldY, float unitsToWorld) const;
};

// The rows [first, last] that overlap the viewport band [viewLo, viewHi]
// widened by `margin` on both sides (world units); empty when first > last.
struct RowSpan {
  int first = 0;
  int last = -1;
  bool empty() const { return first > last; }
  bool contains(int row) const { return row >= first && row <= last; }
};
RowSpan rowsInView(const StageListRows& rows, float contentTopWorldY, float unitsToWorld, float viewLo, float viewHi,
                   float margin);

}  // namespace game
