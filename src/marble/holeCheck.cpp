/*
 * Handles an entry into the hole in two independent steps: a one-time camera return run by
 * camChange, then a ball check that spawns the glow, plays vium and starts closeHole, which
 * switches off the BoxCollider at the end of the frame.
 */
#include "src/marble/holeCheck.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "src/camera/camChange.h"
#include "src/marble/MarbleScene.h"
#include "src/marble/balls.h"

namespace game {
namespace {
constexpr eng::Vec3 kGlowAbove{0, 1, 0};
}

void holeCheck::onTriggerEnter(eng::Collider& other) {
  // This comes before the tag check, so a collider of any kind uses up onetouch, even when there
  // is no camChange to run the return.
  if (onetouch) {
    if (camChange* cc = camChange::instance()) cc->startRoutine("rtMainCam", cc->rtMainCam());
    onetouch = false;
  }
  eng::GameObject& entering = other.gameObject();
  // A ball still on kMarbleLayer is turned away, so it neither glows nor closes the hole.
  if (!entering.compareTag("ball") || entering.layer() == balls::kMarbleLayer) return;
  marble::spawn("glowEft", transform().position() + kGlowAbove, transform().rotation(), &transform());
  eng::GameObject* cam = marble::mainCameraObject();
  auto* source = cam ? cam->getComponent<eng::AudioSource>() : nullptr;
  if (source && vium) source->playOneShot(vium.get());
  startRoutine("closeHole", closeHole());
}

eng::Routine holeCheck::closeHole() {
  // The marble's own trigger rule scores the same entry after this one; a
  // collider switched off now would cut that delivery short.
  co_await eng::waitEndOfFrame();
  if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->setEnabled(false);
}

void holeCheck::reflect(eng::TypeBuilder<holeCheck>& b) {
  b.field("onetouch", &holeCheck::onetouch).field("vium", &holeCheck::vium);
}

}  // namespace game
