/*
 * Turns a touch, by collision or trigger, into one press of a switch, and later undoes it. A press
 * finds the target by name under the switch's parent, remembers its pose, frees its rigid body and
 * then, if so configured, starts a timed reset of this switch or, when it was the last one up, of
 * all switches. The pushed flag ties the two halves together: it blocks further presses until
 * reset clears it.
 */
#include "src/boss/set_button.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr const char* kMagmaButton = "buildUp_Magma_Rock_Button_A";
constexpr const char* kMagmaButtonTop = "buildUp_Magma_Rock_Button_B";
constexpr const char* kStalactiteMarker = "buildUp_Magma_stalactite_Tg";
// Renamed so the magma boss stops seeking a marker whose stalactite has fallen.
constexpr const char* kSpentMarker = "stnrtt";
constexpr eng::Vec3 kMagmaTopDown{-1.1f, 0, 0};
constexpr eng::Vec3 kMagmaTopUp{-1.666077f, 0, 0};

void moveMagmaTop(eng::GameObject& button, eng::Vec3 at) {
  if (button.name() != kMagmaButton) return;
  if (eng::GameObject* top = button.child(kMagmaButtonTop)) top->transform().setLocalPosition(at);
}

// Does nothing when the parent has no child of that name, so switches without a marker can call it
// freely.
void renameChild(eng::Transform* parent, const char* from, const char* to) {
  if (!parent) return;
  if (eng::GameObject* marker = parent->gameObject().child(from)) marker->setName(to);
}

}  // namespace

void set_button::start() {
  if (!useTrigger) return;
  if (auto* own = gameObject().getComponent<eng::Collider>()) own->setIsTrigger(true);
}

void set_button::onCollisionEnter(const eng::Collision& c) { onColTriAll(c.gameObject.get()); }

void set_button::onTriggerEnter(eng::Collider& other) { onColTriAll(&other.gameObject()); }

eng::Transform* set_button::home() {
  eng::Transform* parent = transform().parent();
  if (!parent)
    eng::log::errorOnce("set_button.parent." + gameObject().name(),
                        fmt::format("switch '{}' has no parent to hold its target '{}'", gameObject().name(), tg));
  return parent;
}

void set_button::click() {
  if (!clk) return;
  // The sound plays on the main camera's source, so a switch needs no audio source of its own.
  eng::GameObject* cam = marble::mainCameraObject();
  if (auto* source = cam ? cam->getComponent<eng::AudioSource>() : nullptr) source->playOneShot(clk);
}

void set_button::onColTriAll(eng::GameObject* presser) {
  if (!presser) return;
  // An empty btPlayer lets an object of any tag press the switch.
  if (!btPlayer.empty() && presser->tag() != btPlayer) return;
  click();
  // The click above sounds for each accepted touch, but only the first goes on; a second pass
  // would record the pose of a target already falling and start another reset.
  if (pushed) return;
  pushed = true;
  moveMagmaTop(gameObject(), kMagmaTopDown);
  if (buttonCap) buttonCap->transform().setLocalPosition(buttonPushed);

  eng::Transform* parent = home();
  eng::GameObject* target = parent ? parent->gameObject().child(tg) : nullptr;
  if (parent && !target)
    eng::log::errorOnce("set_button.target." + gameObject().name(),
                        fmt::format("switch '{}': its target '{}' is not a child of '{}'", gameObject().name(), tg,
                                    parent->gameObject().name()));
  Tg = target;
  // The pose is taken before the body is freed, because reset rebuilds the target where it hung,
  // not where it landed.
  if (target) {
    TgPosi = target->transform().position();
    TgRote = target->transform().rotation();
  }
  // The pair of flags makes the release happen once per press: iskineToFalse is spent here and
  // usedKineToFalse notes that, so reset re-arms only switches that were armed before.
  if (iskineToFalse && target) {
    if (auto* rb = target->getComponent<eng::Rigidbody>()) rb->setIsKinematic(false);
    iskineToFalse = false;
    usedKineToFalse = true;
    renameChild(parent, kStalactiteMarker, kSpentMarker);
  }

  if (reReady) {
    startRoutine("rrd", rrd());
  } else if (reReadyLast) {
    // This switch is already marked pushed, so it counts itself. Of three switches, the first two
    // presses find one still up and the third starts the shared reset.
    const auto all = eng::findObjectsOfType<set_button>();
    if (std::all_of(all.begin(), all.end(), [](const set_button* s) { return s->pushed; }))
      startRoutine("rrdL", rrdL());
  }
}

void set_button::reset() {
  if (buttonCap) buttonCap->transform().setLocalPosition(buttonNormal);
  eng::Transform* parent = transform().parent();
  if (gameObject().name() == kMagmaButton) {
    moveMagmaTop(gameObject(), kMagmaTopUp);
    renameChild(parent, kSpentMarker, kStalactiteMarker);
  }
  pushed = false;
  // The rebuilt target uses the pose stored at the press. Tg is not updated here; the next press
  // looks the target up by name again.
  if (reSpownTg && home()) {
    if (!eng::Templates::find(tg))
      eng::log::errorOnce("set_button.template." + tg,
                          fmt::format("switch '{}': no template '{}' to rebuild its target from", gameObject().name(), tg));
    else
      marble::spawn(tg, TgPosi, TgRote, parent, true);
  }
  if (usedKineToFalse) {
    iskineToFalse = true;
    usedKineToFalse = false;
  }
}

eng::Routine set_button::rrd() {
  co_await eng::waitRealSeconds(reReadyT);
  click();
  reset();
}

// The delay is that of the switch pressed last. All switches in the scene are reset, whatever
// their own reset settings, with a single click for the lot.
eng::Routine set_button::rrdL() {
  co_await eng::waitRealSeconds(reReadyT);
  for (set_button* each : eng::findObjectsOfType<set_button>()) each->reset();
  click();
}

void set_button::reflect(eng::TypeBuilder<set_button>& b) {
  b.field("clk", &set_button::clk)
      .field("pushed", &set_button::pushed)
      .field("useTrigger", &set_button::useTrigger)
      .field("tg", &set_button::tg)
      .field("reSpownTg", &set_button::reSpownTg)
      .field("btPlayer", &set_button::btPlayer)
      .field("iskineToFalse", &set_button::iskineToFalse)
      .field("usedKineToFalse", &set_button::usedKineToFalse)
      .field("reReady", &set_button::reReady)
      .field("reReadyLast", &set_button::reReadyLast)
      .field("reReadyT", &set_button::reReadyT)
      .field("buttonCap", &set_button::buttonCap)
      .field("buttonNormal", &set_button::buttonNormal)
      .field("buttonPushed", &set_button::buttonPushed)
      .field("Tg", &set_button::Tg)
      .field("TgPosi", &set_button::TgPosi)
      .field("TgRote", &set_button::TgRote)
      .method("onColTriAll", &set_button::onColTriAll)
      .method("rrd", &set_button::rrd)
      .method("rrdL", &set_button::rrdL);
}

}  // namespace game
