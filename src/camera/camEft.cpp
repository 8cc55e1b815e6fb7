#include "src/camera/camEft.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
bool effectsOn() {
  const eventCon* ec = eventCon::instance();
  return !ec || ec->eftcOx == 0;
}
}  // namespace

void camEft::start() { redraw(effectsOn()); }

// The label says the setting as it stands, from the first time the panel opens.
void camEft::redraw(bool on) {
  if (auto* image = gameObject().getComponent<eng::Image>()) image->color.a = on ? 1.0f : kOffAlpha;
  if (eng::GameObject* label = gameObject().child("Image")) scene::setTextKey(label->child("Text"), on ? kOnKey : kOffKey);
}

void camEft::click() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  ec->eftcOx = ec->eftcOx == 0 ? 1 : 0;
  redraw(ec->eftcOx == 0);
  if (eng::GameObject* label = gameObject().child("Image")) label->setActive(true);
}

void camEft::reflect(eng::TypeBuilder<camEft>& b) { b.method("click", &camEft::click); }

}  // namespace game
