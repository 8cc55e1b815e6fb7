#pragma once
// The rules by which a course build picks its slices: which stage of a zone
// it draws, which part of that stage lies in the window of the zone's place
// in the stretch, and which elements it never copies.
#include <string_view>

namespace game::course {

// The zones whose stages the course is cut from, in their starting order.
inline constexpr int kZones[] = {1, 2, 3, 4, 6, 7, 9};
// The stage every slice zone holds, drawn when the ladder names a missing one.
inline constexpr int kFallbackStage = 15;
// How far each zone's slice is shifted beyond the previous one's.
inline constexpr float kZoneShift = 20.0f;
// How much of its own layout each zone's window spans, and its spacing in the layout.
inline constexpr float kWindowLength = 60.0f;
inline constexpr float kWindowSpacing = 60.0f;
// The random edge of each element's window.
inline constexpr float kEdgeLow = -10.0f;
inline constexpr float kEdgeHigh = 30.0f;
// The lowest z of a stage a course window can reach, its own course's start.
inline constexpr float kLowestCourseZ = kEdgeLow - kWindowLength;

// Inclusive range of stage numbers a zone may offer.
struct StageDraw {
  int lo = 0;
  int hi = 0;
};

// With ladder position `ladderTop` and `builds` course builds since the
// stage was built: from the smaller of builds + 7 and max(top, 15) - 2, to
// max(top, 15) - 1.
StageDraw stageDraw(int ladderTop, int builds);

// Whether an element at layout z `z` is copied by the zone at place
// `zoneIndex`, with edge draw `u`, the stretch's offset now `zz` and the
// loader at `loaderZ`.
bool inWindow(float z, float u, float zz, float loaderZ, int zoneIndex);

// Elements that exist once per stage and are never copied into a course;
// "vcamFollow_rr" only while the scene has one, which `followCameraExists`
// is asked only for that name.
bool isSkippedName(std::string_view name, bool (*followCameraExists)());

}  // namespace game::course
