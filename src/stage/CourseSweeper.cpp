/*
 * Removes the course pieces a run has passed. The component remembers the z of its last sweep and
 * sweeps again once its object has moved further forward, so a frame without movement costs one
 * comparison.
 */
#include "src/stage/CourseSweeper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/stage/CourseSlice.h"
#include "src/stage/rr_cModeLoader.h"

namespace game {
namespace {

// Passed in place of the camera lookup, so "vcamFollow_rr" counts as a skipped name and stays.
bool always() { return true; }

bool staysForTheRun(const eng::GameObject& obj) {
  const std::string& name = obj.name();
  return course::isSkippedName(name, always) || name.starts_with(rr_cModeLoader::kNamePrefix);
}

}  // namespace

void CourseSweeper::start() { sweptAt_ = transform().position().z; }

void CourseSweeper::update() {
  if (transform().position().z <= sweptAt_) return;
  sweptAt_ = transform().position().z;
  sweep();
}

void CourseSweeper::sweep() {
  eng::GameObject* basic = eng::find("basic");
  if (!basic) return;
  const float behind = transform().position().z - margin;
  // Collected first and destroyed after the loop, so the child list is not changed while it is
  // walked.
  std::vector<eng::GameObject*> gone;
  for (eng::Transform* ch : basic->transform().children()) {
    eng::GameObject& obj = ch->gameObject();
    if (&obj == &gameObject() || obj.destroyed() || staysForTheRun(obj)) continue;
    // Markers far behind the course (the controller's, the event scene's) are no course.
    const float z = ch->position().z;
    if (z >= course::kLowestCourseZ && z < behind) gone.push_back(&obj);
  }
  for (eng::GameObject* obj : gone) eng::destroy(obj);
}

void CourseSweeper::reflect(eng::TypeBuilder<CourseSweeper>& b) {
  b.field("margin", &CourseSweeper::margin).method("sweep", &CourseSweeper::sweep);
}

}  // namespace game
