/*
 * Spawns a chain of tail objects and lets them trail behind this object. start creates the copies,
 * update sets a new mark in posiOrig once the head has moved far enough, and the gog routine pulls
 * the tails along frame by frame until they have caught up. The copies live under the stage root,
 * not under the head, so onDestroy has to remove them.
 */
#include "src/objects/snakeFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

// A tail this close to its mark has caught up.
constexpr float kCaughtUp = 1;

}  // namespace

void snakeFollower::start() {
  posiOrig = transform().position();
  posiMoved = posiOrig;
  float gap = tailgap;
  for (const eng::Ref<eng::GameObject>& tail : tails) {
    eng::GameObject* copy =
        marble::spawn(tail.get(), posiOrig + eng::Vec3(0, 0, gap), transform().rotation(), marble::stageRoot());
    // Doubles for each template, even when a spawn fails: a tailgap of 1 puts the tails at z
    // offsets 1, 2 and 4.
    gap *= 2;
    if (!copy) continue;
    // A template may be a hidden part of the snake itself; its copies show.
    copy->setActive(true);
    children.emplace_back(&copy->transform());
  }
}

void snakeFollower::update() {
  distan = glm::distance(transform().position(), posiOrig);
  // Measured from the last mark, not the last frame, so slow movement adds up until it passes the
  // limit.
  if (distan <= distanFmoved) return;
  posiMoved = posiOrig;
  posiOrig = transform().position();
  // Stopped first so that two routines never pull the same tails at double speed.
  stopRoutine("gog");
  startRoutine("gog", gog());
}

eng::Routine snakeFollower::gog() {
  for (bool moving = true; moving;) {
    moving = false;
    const float step = moveUnitsPerSecond * eng::Time::deltaTime();
    eng::Vec3 mark = posiOrig;
    for (const eng::Ref<eng::Transform>& tail : children) {
      // A tail that is gone is skipped, and the next one follows the one before it.
      if (!tail) continue;
      const eng::Vec3 at = tail->position();
      if (glm::distance(at, mark) > kCaughtUp) {
        tail->setPosition(eng::moveTowards(at, mark, step));
        moving = true;
      }
      // Each tail aims at the one ahead, as already moved this frame; only the first aims at
      // posiOrig.
      mark = tail->position();
    }
    co_await eng::waitNextFrame();
  }
}

void snakeFollower::onDestroy() {
  // The tails are the snake's: they go with it.
  for (const eng::Ref<eng::Transform>& tail : children)
    if (tail) eng::destroy(&tail->gameObject());
}

void snakeFollower::reflect(eng::TypeBuilder<snakeFollower>& b) {
  b.field("tails", &snakeFollower::tails)
      .field("tailgap", &snakeFollower::tailgap)
      .field("distanFmoved", &snakeFollower::distanFmoved)
      .field("moveUnitsPerSecond", &snakeFollower::moveUnitsPerSecond)
      .field("posiOrig", &snakeFollower::posiOrig)
      .field("posiMoved", &snakeFollower::posiMoved)
      .field("distan", &snakeFollower::distan)
      .field("children", &snakeFollower::children)
      .method("gog", &snakeFollower::gog);
}

}  // namespace game
