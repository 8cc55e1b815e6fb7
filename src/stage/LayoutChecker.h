#pragma once
// Checks a whole layout document: every stage and base element read by the
// builder's rules, plus the content rules that keep stages playable (zones,
// stage ladders, course-slice traps, a way past the hazards for the car, also
// where slices of two stages meet, what runs and bases must hold).
#include <vector>

#include "engine/data/XmlDocument.h"
#include "src/stage/LayoutProblem.h"
#include "src/stage/LayoutRules.h"

namespace game {

// run: the cylinder-run profile (objPosi.xml); arena: the launcher profile.
enum class LayoutProfile { run, arena };

struct LayoutCheckReport {
  std::vector<LayoutProblem> problems;
  int stages = 0;
  int bases = 0;
  int elements = 0;

  int errorCount() const;
  int warningCount() const;
};

class LayoutChecker {
public:
  LayoutChecker(const LayoutRules& rules, LayoutProfile profile) : rules_(rules), profile_(profile) {}

  LayoutCheckReport check(const eng::XmlDocument& doc) const;

  // Zones whose stages the course loader slices into runs.
  static bool isSliceZone(int zone);
  // The course window the loader may cut from any sliceable stage.
  static constexpr float kWindowMinZ = -70.0f;
  static constexpr float kWindowMaxZ = 510.0f;
  static constexpr float kLoaderZ = 540.0f;
  // The car turns about its own z axis, so its pivot sits on the tube's axis at the start.
  static constexpr float kCarPivotY = 6.0f;
  // Lowest stage number a slice can draw.
  static constexpr int kFirstSlicedStage = 8;

private:
  const LayoutRules& rules_;
  LayoutProfile profile_;
};

}  // namespace game
