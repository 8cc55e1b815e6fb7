#include "src/objects/activator.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {
namespace {

// The stage starts behind the title, while the in-game interface is still
// hidden; its lock must be set to show once play brings the interface up.
eng::GameObject* parentNamed(const std::string& name) {
  if (eng::GameObject* shown = eng::find(name)) return shown;
  eng::GameObject* hidden = nullptr;
  eng::Scene::active().forEachObject([&](eng::GameObject& obj) {
    if (!hidden && obj.name() == name && !obj.destroyed()) hidden = &obj;
  });
  return hidden;
}

}  // namespace

void activator::start() {
  eng::GameObject* target = nullptr;
  if (parentN.empty()) {
    target = eng::find(targetN);
  } else if (eng::GameObject* parent = parentNamed(parentN)) {
    target = parent->child(targetN);
  }
  if (!target) {
    const std::string path = parentN.empty() ? targetN : parentN + "/" + targetN;
    eng::log::errorOnce("activator." + path,
                        fmt::format("activator '{}': there is no object '{}' to switch on", gameObject().name(), path));
    return;
  }
  target->setActive(true);
}

void activator::reflect(eng::TypeBuilder<activator>& b) {
  b.field("parentN", &activator::parentN).field("targetN", &activator::targetN);
}

}  // namespace game
