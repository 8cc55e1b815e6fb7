/*
 * Works out the height of the list and the positions of its rows by arithmetic alone, then inverts
 * that arithmetic to find which rows a viewport band touches. Offsets grow downward from the
 * content's top while world heights grow upward, hence the subtractions.
 */
#include "src/progress/StageListRows.h"

#include <algorithm>
#include <cmath>

namespace game {

float StageListRows::contentHeight() const {
  // The last row has no gap after it: 3 rows at the default sizes give 80 + 780 - 20 = 840.
  return 2 * topPad + static_cast<float>(std::max(count, 0)) * pitch - (count > 0 ? pitch - rowHeight : 0);
}

float StageListRows::rowTop(int row) const { return topPad + static_cast<float>(row) * pitch; }

float StageListRows::rowCentreWorldY(int row, float contentTopWorldY, float unitsToWorld) const {
  return contentTopWorldY - unitsToWorld * (rowTop(row) + rowHeight / 2);
}

RowSpan rowsInView(const StageListRows& rows, float contentTopWorldY, float unitsToWorld, float viewLo, float viewHi,
                   float margin) {
  if (rows.count <= 0 || !(unitsToWorld > 0) || !(rows.pitch > 0)) return {};
  // Distances below the content's top, in interface units, of the band's edges.
  const float bandTop = (contentTopWorldY - (viewHi + margin)) / unitsToWorld;
  const float bandBottom = (contentTopWorldY - (viewLo - margin)) / unitsToWorld;
  if (!std::isfinite(bandTop) || !std::isfinite(bandBottom)) return {};
  // Rounds outward, so a row just outside may be included but no visible one is lost: a band from
  // 600 to 1100 gives rows 1 to 5 at the default sizes.
  const float firstF = std::floor((bandTop - rows.topPad - rows.rowHeight) / rows.pitch);
  const float lastF = std::ceil((bandBottom - rows.topPad) / rows.pitch);
  const float maxRow = static_cast<float>(rows.count - 1);
  RowSpan s;
  // Clamped while still float, so a huge value cannot overflow the int. The limits count and -1
  // let a band far off the list give an empty span.
  s.first = static_cast<int>(std::clamp(firstF, 0.0f, maxRow + 1));
  s.last = static_cast<int>(std::clamp(lastF, -1.0f, maxRow));
  return s;
}

}  // namespace game
