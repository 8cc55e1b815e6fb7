/*
 * A press shows the in-game panel, puts the opening screens away and reads the stage number back
 * from the button's own text, where stgSlt wrote it. That number becomes the current stage and
 * goes to Gcont, after which the list is hidden.
 */
#include "src/progress/stgsel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {

void deactivateIfShown(const char* name) {
  if (eng::GameObject* go = eng::find(name)) go->setActive(false);
}

}  // namespace

void stgsel::awake() { cvs = eng::find("Canvas"); }

void stgsel::stgselec() {
  if (cvs) scene::playUiSound(cvs.get(), "bt1");
  if (cvs)
    if (eng::GameObject* hud = cvs->child("inGaUi")) hud->setActive(true);
  deactivateIfShown("rollCam");
  deactivateIfShown("stgStart");
  deactivateIfShown("explain");

  const auto* label = gameObject().getComponentInChildren<eng::Text>(true);
  const auto number = label ? eng::parseInt(label->text) : std::nullopt;
  eventCon* ec = eventCon::instance();
  // A label that is missing or not a number ends the press here, with the current stage unchanged
  // and the list still open.
  if (!number || !ec) {
    eng::log::error("stgsel: entry '{}' shows no stage number", gameObject().name());
    return;
  }
  ec->stgn = *number;
  if (Gcont* gc = Gcont::instance()) gc->rxml(ec->stgn);
  deactivateIfShown("stgSlt");
  // Only the mode "ran" is dropped; other modes stay in force for the chosen stage.
  if (ec->gamemode == "ran") ec->gamemode.clear();
}

void stgsel::reflect(eng::TypeBuilder<stgsel>& b) {
  b.field("cvs", &stgsel::cvs).method("stgselec", &stgsel::stgselec);
}

}  // namespace game
