/*
 * Sets up the challenge-zone buttons each time the panel is enabled and handles their clicks. The
 * outward trip goes through warpPurche, which leaves its result in purcheFalse, while the way home
 * skips payment. Both mark the trip on Gcont before warpScene starts the ride.
 */
#include "src/progress/areaWarp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StoredRange.h"
#include "src/progress/Canvas_warpScene.h"
#include "src/progress/WarpRide.h"

namespace game {
namespace {

// The child names of the jump buttons under the difficul panel.
constexpr const char* kJumps[] = {"warpLv1", "warpLv2", "warpLv3"};

// Accepts null and objects without a Button, so callers can pass unset references.
void setInteractable(eng::GameObject* go, bool on) {
  if (auto* b = go ? go->getComponent<eng::Button>() : nullptr) b->interactable = on;
}

// The jump panel of the warp canvas this panel belongs to: found from here,
// since the canvas is still being built, under another name, when it shows.
void showJumps(const eng::GameObject& self, bool on) {
  const auto* canvas = self.getComponentInParent<Canvas_warpScene>();
  eng::GameObject* panel = canvas ? canvas->gameObject().child("difficul") : nullptr;
  if (!panel) return;
  for (const char* j : kJumps)
    if (eng::GameObject* b = panel->child(j)) b->setActive(on);
}

}  // namespace

void areaWarp::onEnable() {
  // While the stored value is 0 neither button is offered, and the early return leaves the jumps
  // and the tip as they are.
  if (eng::playerPrefs().getInt(prefs::kTemaTopOk) == 0) {
    if (unw) unw->setActive(false);
    if (nw) nw->setActive(false);
    return;
  }
  const Gcont* gc = Gcont::instance();
  // The zone is recognised by the text 999. With no Gcont the player counts as outside, so the
  // trip can be pressed and the way home cannot.
  const bool inChallenge = gc && gc->temaN == "999";
  setInteractable(nw.get(), inChallenge);
  setInteractable(unw.get(), !inChallenge);
  showJumps(gameObject(), !inChallenge);
  if (eng::GameObject* tip = eng::find("fstTutor_warpScene")) tip->setActive(false);
}

void areaWarp::clickUnw() {
  warpPurche(kTripPrice);
  // warpPurche returns nothing, so this flag carries its result. It is written on both of its
  // paths, so an earlier refusal does not block a later paid trip.
  if (purcheFalse) return;
  if (Gcont* gc = Gcont::instance()) gc->unknownAbt = true;
  eng::SettingsStore& st = eng::playerPrefs();
  // Only the step from 1 to 2 is made; later trips find 2 and leave it.
  if (st.getInt(prefs::kTemaTopOk) == 1) st.setInt(prefs::kTemaTopOk, 2);
  warpScene();
}

void areaWarp::clicknw() {
  if (Gcont* gc = Gcont::instance()) gc->knownAbt = true;
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  // The black holes are looked up as children of fieldVfx, and each one missing is skipped by
  // itself.
  if (eng::GameObject* vfx = eng::find("fieldVfx"))
    for (const char* hole : {"VFX_kel_blackHole0", "VFX_kel_blackHole-1"})
      if (eng::GameObject* h = vfx->child(hole)) h->setActive(true);
  warpScene();
}

void areaWarp::warpPurche(int reqCoin) {
  // A refused payment returns before the trip counter is touched, so only paid trips are counted
  // and saved.
  if (!payForWarp(reqCoin, &transform().root()->gameObject())) {
    purcheFalse = true;
    return;
  }
  eng::SettingsStore& st = eng::playerPrefs();
  st.setInt(prefs::kUnknownAreaWarpN, saturatingAdd(st.getInt(prefs::kUnknownAreaWarpN), 1));
  purcheFalse = false;
  st.save();
}

void areaWarp::warpScene() { startWarpRide(&transform().root()->gameObject()); }

void areaWarp::reflect(eng::TypeBuilder<areaWarp>& b) {
  b.field("purcheFalse", &areaWarp::purcheFalse)
      .field("unw", &areaWarp::unw)
      .field("nw", &areaWarp::nw)
      .method("clickUnw", &areaWarp::clickUnw)
      .method("clicknw", &areaWarp::clicknw)
      .method("warpPurche", &areaWarp::warpPurche)
      .method("warpScene", &areaWarp::warpScene);
}

}  // namespace game
