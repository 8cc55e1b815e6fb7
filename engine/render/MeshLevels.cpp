#include "engine/render/MeshLevels.h"

#include <cmath>
#include <limits>

namespace eng {

int chooseMeshLevel(const MeshLevels& levels, float pixelRadius, int previous) {
  int chosen = 0;
  for (int i = 1; i < static_cast<int>(levels.levels.size()); ++i) {
    const float limit = levels.levels[static_cast<std::size_t>(i)].maxPixelRadius;
    // Written so that a size that is not a number keeps the finest level.
    if (!(pixelRadius <= (i > previous && previous >= 0 ? limit * kCoarserLevelMargin : limit))) break;
    chosen = i;
  }
  return chosen;
}

float chordLimitPixels(float stepRadians, float curveShare, float tolerancePixels) {
  // A chord across an arc of angle a sits r (1 - cos(a / 2)) inside it.
  const float sag = 1.0f - std::cos(stepRadians * 0.5f);
  if (sag <= 0.0f || curveShare <= 0.0f) return std::numeric_limits<float>::infinity();
  return tolerancePixels / (sag * curveShare);
}

}  // namespace eng
