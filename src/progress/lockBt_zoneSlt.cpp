/*
 * Switches the main camera's touch blocker along with the lock, and on a press plays the lock's
 * animation and writes how many stages are missing. The number comes from the zone table and the
 * top stage held by eventCon.
 */
#include "src/progress/lockBt_zoneSlt.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/progress/ZoneTable.h"
#include "src/ui/touchBl.h"

namespace game {

void lockBt_zoneSlt::onEnable() {
  if (eng::GameObject* b = mainCameraTouchBlocker()) b->setActive(true);
}

void lockBt_zoneSlt::onDisable() {
  // Must mirror onEnable, or the blocker would stay active after the lock is gone.
  if (eng::GameObject* b = mainCameraTouchBlocker()) b->setActive(false);
}

void lockBt_zoneSlt::lbt() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (auto* anim = gameObject().getComponentInParent<eng::Animator>()) anim->setTrigger("lck");
  const eventCon* ec = eventCon::instance();
  // Without the event controller the press still sounds and animates, but the text is left alone.
  if (!ec) return;
  // Zone 2 needs 37, so a top stage of 30 leaves 7. An index outside the table counts as a
  // requirement of 0.
  const auto zone = bossZone(ec->zoneN);
  // Zero or below once the player is already past the zone's start.
  const long long left = static_cast<long long>(zone ? zone->requiredTop : 0) - ec->stgnTop;
  scene::setText(gameObject().child("nenghCoin"),
                 std::to_string(left) + eng::Localization::instance().getValue("^rqStgn"));
}

void lockBt_zoneSlt::reflect(eng::TypeBuilder<lockBt_zoneSlt>& b) {
  b.field("lopCoinN", &lockBt_zoneSlt::lopCoinN)
      .field("lopenimg", &lockBt_zoneSlt::lopenimg)
      .field("lcloseimg", &lockBt_zoneSlt::lcloseimg)
      .method("lbt", &lockBt_zoneSlt::lbt);
}

}  // namespace game
