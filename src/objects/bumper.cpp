/*
 * Turns a collision into a sound, an impulse and animation triggers. The collider goes off at the
 * hit and stays off until coldelay is called, so one hit gives one kick.
 */
#include "src/objects/bumper.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

constexpr const char* kLampBumper = "bumpTorus";
constexpr const char* kLamp = "lamp";

void fire(eng::GameObject* obj, const char* trigger) {
  if (!obj) return;
  if (auto* anim = obj->getComponent<eng::Animator>()) anim->setTrigger(trigger);
}

}  // namespace

void bumper::start() {
  // A bumper drawn bigger kicks harder; a scaled group can size every bumper in it.
  eng::Transform* parent = transform().parent();
  // Changes pow in place, so it must run only once: pow 10 at x scale 2 becomes 20. With
  // forceBySize but no parent, the bumper's own scale counts.
  pow *= forceBySize && parent ? parent->localScale().x : transform().localScale().x;
}

void bumper::onCollisionEnter(const eng::Collision& c) {
  if (auto* collider = gameObject().getComponent<eng::Collider>()) collider->setEnabled(false);
  if (auto* source = gameObject().getComponent<eng::AudioSource>(); source && bump) source->playOneShot(bump);
  // The offset is not normalised, so distance between the centres scales the kick: pow 10 with the
  // hitter 0.5 away along x gives an impulse of 5 along x.
  if (c.rigidbody && c.gameObject)
    c.rigidbody->addForce(pow * (c.gameObject->transform().position() - transform().position()),
                          eng::ForceMode::Impulse);
  fire(&gameObject(), "bump");
  if (gameObject().name() == kLampBumper) fire(gameObject().child(kLamp), "blink");
}

void bumper::coldelay() {
  if (auto* collider = gameObject().getComponent<eng::Collider>()) collider->setEnabled(true);
}

void bumper::reflect(eng::TypeBuilder<bumper>& b) {
  b.field("pow", &bumper::pow)
      .field("forceBySize", &bumper::forceBySize)
      .field("bump", &bumper::bump)
      .method("coldelay", &bumper::coldelay);
}

}  // namespace game
