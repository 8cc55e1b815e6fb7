/*
 * Links this object and a named one in the hierarchy, once, at start. The target is looked up by
 * name only then, so it must already be findable; otherwise an error is logged and both objects
 * keep their parents.
 */
#include "src/objects/attacher.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game {

void attacher::start() {
  eng::GameObject* target = eng::find(tgN);
  if (!target) {
    eng::log::errorOnce("attacher." + tgN,
                        fmt::format("attacher '{}': there is no object '{}' to attach", gameObject().name(), tgN));
    return;
  }
  if (attToP) {
    transform().setParent(&target->transform(), true);
  } else if (!transform().isChildOf(target->transform())) {
    // Putting an ancestor under its own descendant would make a loop.
    target->transform().setParent(&transform(), true);
  }
}

void attacher::reflect(eng::TypeBuilder<attacher>& b) {
  b.field("attToP", &attacher::attToP).field("tgN", &attacher::tgN);
}

}  // namespace game
