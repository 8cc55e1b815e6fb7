/*
 * Runs a crawling chain from one endless routine that start launches after growing the body. Each
 * pass moves and turns the head from input, then eases the other pieces forward in list order, and
 * may add a piece at the tail. The first entry of bodyParts is the head and must be there
 * beforehand, since both growing and moving do nothing on an empty list.
 */
#include "src/objects/SnakeMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

// Pieces closer than this to the one ahead hold still, so the body never bunches up.
constexpr float kSlackDistance = 3;
constexpr float kSprintFactor = 2;

}  // namespace

void SnakeMovement::start() {
  eng::GameObject* basic = eng::find("basic");
  bas = basic ? &basic->transform() : nullptr;
  // Counts from 1 because the head is already in the list: beginSize = 5 adds four pieces.
  for (int i = 1; i < beginSize; ++i) AddBodyPart();
  startRoutine("udt", udt());
}

eng::Routine SnakeMovement::udt() {
  for (;;) {
    Move();
    if (eng::Input::getKey(eng::Key::Q)) AddBodyPart();
    co_await eng::waitEndOfFrame();
  }
}

void SnakeMovement::AddBodyPart() {
  if (bodyParts.empty() || !bodyParts.back()) return;
  const eng::Transform& last = *bodyParts.back();
  // The offset is along the world's z axis, whichever way the tail faces; with the default of -3
  // the new piece lies 3 units towards negative z.
  eng::GameObject* piece = marble::spawn(bodytemplates.get(), last.position() + eng::Vec3(0, 0, addDistance),
                                         last.rotation(), bas.get());
  if (!piece) return;
  // The pattern may be a hidden part of the snake itself; its copies crawl.
  piece->setActive(true);
  bodyParts.emplace_back(&piece->transform());
}

void SnakeMovement::Move() {
  if (bodyParts.empty() || !bodyParts.front()) return;
  eng::Transform& head = *bodyParts.front();
  // Holding W doubles the pace, so speed 1 becomes 2; a speed of 0 stays 0 and also stops the body
  // below.
  const float s = eng::Input::getKey(eng::Key::W) ? speed * kSprintFactor : speed;
  head.translate(head.forward() * (s * eng::Time::smoothDeltaTime()), eng::Space::World);
  const float turn = eng::Input::getAxis("Horizontal");
  if (turn != 0) head.rotate(eng::vec3::up * (rotationSpeed * eng::Time::deltaTime() * turn), eng::Space::Self);
  // Front to back, so each piece follows where the one ahead has already moved in this pass.
  for (size_t i = 1; i < bodyParts.size(); ++i) {
    curBodyPart = bodyParts[i];
    PrevBodyPart = bodyParts[i - 1];
    // A piece that is gone is skipped, and the one right behind it holds still as well, having
    // nothing to follow.
    if (!curBodyPart || !PrevBodyPart) continue;
    const eng::Vec3 ahead = PrevBodyPart->position();
    dis = glm::distance(curBodyPart->position(), ahead);
    if (s == 0 || dis <= kSlackDistance) continue;
    // The target takes x and z from the piece ahead but height from the head, which keeps the body
    // level with it. T is the share of the way covered per pass, 0.03 by default.
    curBodyPart->setPosition(eng::slerpVector(curBodyPart->position(), {ahead.x, head.position().y, ahead.z}, T));
    curBodyPart->setRotation(eng::slerp(curBodyPart->rotation(), PrevBodyPart->rotation(), T));
  }
}

void SnakeMovement::reflect(eng::TypeBuilder<SnakeMovement>& b) {
  b.field("bodyParts", &SnakeMovement::bodyParts)
      .field("beginSize", &SnakeMovement::beginSize)
      .field("speed", &SnakeMovement::speed)
      .field("rotationSpeed", &SnakeMovement::rotationSpeed)
      .field("bodytemplates", &SnakeMovement::bodytemplates)
      .field("dis", &SnakeMovement::dis)
      .field("curBodyPart", &SnakeMovement::curBodyPart)
      .field("PrevBodyPart", &SnakeMovement::PrevBodyPart)
      .field("bas", &SnakeMovement::bas)
      .field("addDistance", &SnakeMovement::addDistance)
      .field("T", &SnakeMovement::T)
      .method("udt", &SnakeMovement::udt)
      .method("AddBodyPart", &SnakeMovement::AddBodyPart)
      .method("Move", &SnakeMovement::Move);
}

}  // namespace game
