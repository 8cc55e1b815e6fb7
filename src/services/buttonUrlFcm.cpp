/*
 * Follows a notice's link or, when it has none, hides the parent panel if nullUrlCloseParent is
 * set. On every path the stored message and its link are then blanked and the "checkYo" badge is
 * hidden.
 */
#include "src/services/buttonUrlFcm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"

namespace game {

void buttonUrlFcm::goUrl() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (!url.empty()) {
    eng::Application::openUrl(url);
  } else if (nullUrlCloseParent) {
    // A panel with a link stays open, since this branch runs only for an empty url.
    if (eng::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
  }
  eng::SettingsStore& store = eng::playerPrefs();
  store.setString(prefs::kGetMessage, "");
  store.setString(prefs::kGetMessageUrl, "");
  if (eng::GameObject* badge = eng::find("checkYo")) badge->setActive(false);
}

void buttonUrlFcm::reflect(eng::TypeBuilder<buttonUrlFcm>& b) {
  b.field("url", &buttonUrlFcm::url)
      .field("nullUrlCloseParent", &buttonUrlFcm::nullUrlCloseParent)
      .method("goUrl", &buttonUrlFcm::goUrl);
}

}  // namespace game
