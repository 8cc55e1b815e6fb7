/*
 * Sets whether an offer button can be pressed, judged once each time the button is enabled.
 */
#include "src/ads/AdButtonCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "src/ads/AdManager.h"

namespace game {

void AdButtonCheck::awake() {
  // Without an "adManager" object the reference keeps the value it was loaded with.
  if (eng::GameObject* holder = eng::find("adManager")) admng = holder->getComponent<AdManager>();
}

void AdButtonCheck::onEnable() {
  auto* button = gameObject().getComponent<eng::Button>();
  if (!button) return;
  const bool guarded = gameObject().name() == AdManager::kBarrierOffer && eng::find("rr_barrier(Clone)");
  // A missing manager leaves the button disabled.
  button->interactable = admng && admng->rwdAdLoaded && !guarded;
}

void AdButtonCheck::reflect(eng::TypeBuilder<AdButtonCheck>& b) { b.field("admng", &AdButtonCheck::admng); }

}  // namespace game
