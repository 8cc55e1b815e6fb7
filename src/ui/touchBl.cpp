#include "src/ui/touchBl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "src/game/Gcont.h"

namespace game {
namespace {
constexpr const char* kBlockerName = "touchBl";

eng::GameObject* blocker() {
  eng::GameObject* cam = eng::findWithTag("MainCamera");
  return cam ? cam->child(kBlockerName) : nullptr;
}
}  // namespace

void touchBl::onEnable() {
  if (timeStop) eng::Time::setTimeScale(0);
  if (eng::GameObject* b = blocker()) b->setActive(true);
}

void touchBl::onDisable() {
  if (eng::GameObject* b = blocker()) b->setActive(false);
  // Normal play runs at the controller's speed, not at 1.
  const Gcont* gc = Gcont::instance();
  const float play = gc ? gc->tScale : 1.0f;
  if (eng::Time::timeScale() != play) eng::Time::setTimeScale(play);
}

void touchBl::reflect(eng::TypeBuilder<touchBl>& b) { b.field("timeStop", &touchBl::timeStop); }

}  // namespace game
