#include "src/stage/CourseSlice.h"

#include <algorithm>

namespace game::course {

StageDraw stageDraw(int ladderTop, int builds) {
  const int top = std::max(ladderTop, kFallbackStage);
  // Widened: a stored ladder near the int limit must not wrap the range.
  const long long lo = std::min(static_cast<long long>(builds) + 7, static_cast<long long>(top) - 2);
  return {static_cast<int>(lo), top - 1};
}

bool inWindow(float z, float u, float zz, float loaderZ, int zoneIndex) {
  const float end = u + (zz - loaderZ) + kWindowSpacing * static_cast<float>(zoneIndex);
  return end - kWindowLength <= z && z <= end;
}

bool isSkippedName(std::string_view name, bool (*followCameraExists)()) {
  // A copied loader would start a course build of its own, and its copies theirs, without end.
  for (std::string_view once : {"rr_Car", "rr_Cylinder", "rr_endCheck", "rr_kel_ptk_blackHole", "rr_warpPframeSet",
                                "set_warpPort", "rr_cModeLoader.0"})
    if (name == once) return true;
  return name == "vcamFollow_rr" && followCameraExists();
}

}  // namespace game::course
