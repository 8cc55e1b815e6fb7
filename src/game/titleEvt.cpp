/*
 * On each enable, requests the "title" track through the bgm component, then hides the in-game
 * interface only if playCount, which startBt::sttbt raises, is above zero.
 */
#include "src/game/titleEvt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {

void titleEvt::onEnable() {
  if (!bgm) bgm = scene::componentOf(eng::find("Gcont"), "bgm");
  scene::call(bgm.get(), "play", nlohmann::json::array({"title"}));
  eventCon* ec = eventCon::instance();
  if (ec && ec->playCount > 0) {
    if (eng::GameObject* hud = eng::find("inGaUi")) hud->setActive(false);
  }
}

void titleEvt::reflect(eng::TypeBuilder<titleEvt>& b) { b.field("bgm", &titleEvt::bgm); }

}  // namespace game
