/*
 * Draws and handles one button whose role is read from its object's name at each call. For the
 * effect switch a click flips the flag in eventCon and redraws from it. For the sign-in button a
 * click plays its sound and passes a request to the service component; the look changes when
 * gplick or gpso runs, or when the object is enabled again.
 */
#include "src/camera/camEft.h"

#include "engine/core/GameObject.h"
#include "engine/platform/GamesService.h"
#include "engine/ui/Image.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
constexpr const char* kEffectSwitchName = "camEft";

// Without an eventCon the effects count as on, so the switch is drawn opaque, though a click then
// leaves the setting alone.
bool effectsOn() {
  const eventCon* ec = eventCon::instance();
  return !ec || ec->eftcOx == 0;
}

void setAlpha(eng::GameObject& go, bool opaque) {
  if (auto* image = go.getComponent<eng::Image>()) image->color.a = opaque ? 1.0f : camEft::kOffAlpha;
}
}  // namespace

bool camEft::isEffectSwitch() const { return gameObject().name() == kEffectSwitchName; }

eng::Component* camEft::service() {
  // A failed look-up is not remembered: bgpgs stays empty and the next call searches again.
  if (!bgpgs) bgpgs = scene::componentOf(eng::find("Gcont"), "bestGpgs_sky");
  return bgpgs.get();
}

// The sign-in state may change while the settings are closed.
void camEft::onEnable() {
  if (!isEffectSwitch()) gplick();
}

void camEft::start() {
  if (isEffectSwitch()) redraw(effectsOn());
}

// The label says the setting as it stands, from the first time the panel opens.
void camEft::redraw(bool on) {
  setAlpha(gameObject(), on);
  if (eng::GameObject* label = gameObject().child("Image")) scene::setTextKey(label->child("Text"), on ? kOnKey : kOffKey);
}

void camEft::drawSignedIn(bool signedIn) {
  setAlpha(gameObject(), signedIn);
  scene::setTextKey(gameObject().child("label"), signedIn ? kSignOutKey : kSignInKey);
}

void camEft::gplick() { drawSignedIn(eng::GamesService::isAuthenticated()); }

// Draws the signed-out look without asking the games service, whatever isAuthenticated would
// return at that moment.
void camEft::gpso() { drawSignedIn(false); }

void camEft::click() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (!isEffectSwitch()) {
    scene::call(service(), eng::GamesService::isAuthenticated() ? "logout" : "lgn");
    return;
  }
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  // Any value other than 0 counts as off, so a 2 would also go back to 0.
  ec->eftcOx = ec->eftcOx == 0 ? 1 : 0;
  redraw(ec->eftcOx == 0);
  if (eng::GameObject* label = gameObject().child("Image")) label->setActive(true);
}

void camEft::reflect(eng::TypeBuilder<camEft>& b) {
  b.field("bgpgs", &camEft::bgpgs)
      .method("click", &camEft::click)
      .method("gplick", &camEft::gplick)
      .method("gpso", &camEft::gpso);
}

}  // namespace game
