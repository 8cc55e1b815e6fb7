/*
 * Closes the panel that holds the button and tidies what belongs to it. The click sound comes
 * first, then the parent's name selects the side effects, and the parent is switched off last. A
 * button without a parent only makes the sound.
 */
#include "src/services/buttonX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"

namespace game {
namespace {
// Accepts null, so results of find and child can be passed straight in.
void hide(eng::GameObject* obj) {
  if (obj) obj->setActive(false);
}
}  // namespace

void buttonX::start() { hide(eng::find("bugSayAni")); }

void buttonX::buttonXclick() {
  if (auto* source = transform().root()->gameObject().getComponent<eng::AudioSource>(); source && clickX) {
    // A frozen game still clicks: the sound starts only while time runs.
    const bool frozen = eng::Time::timeScale() == 0;
    if (frozen) eng::Time::setTimeScale(1);
    source->playOneShot(clickX);
    if (frozen) eng::Time::setTimeScale(0);
  }
  eng::Transform* parent = transform().parent();
  if (!parent) return;
  const std::string& panel = parent->gameObject().name();
  eng::Transform* grand = parent->parent();
  if (panel == "mode" || panel == "credit") {
    // start() hides bugSayAni, so it is reached here through its holder; closing "mode" or
    // "credit" shows it again.
    if (eng::GameObject* box = eng::find("BugSayBox"))
      if (eng::GameObject* bug = box->child("bugSayAni")) bug->setActive(true);
    if (grand) hide(grand->gameObject().child("modeBack"));
  } else {
    hide(eng::find("enterWTH"));
    if (panel == "language" && grand) hide(grand->gameObject().child("modeBack"));
    // Closing the screenshot panel ends the share through sShotx, which puts the time scale back.
    if (panel == "ButtonSsImg") scene::call(eng::find("ButtonShare"), "SharingBtNew", "sShotx");
  }
  parent->gameObject().setActive(false);
}

void buttonX::reflect(eng::TypeBuilder<buttonX>& b) {
  b.field("clickX", &buttonX::clickX).method("buttonXclick", &buttonX::buttonXclick);
}

}  // namespace game
