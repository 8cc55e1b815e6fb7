/*
 * Steps through tutorial pages named bt1, bt2 and so on, all children of one parent. Each press
 * shows the next page and hides the current one; after the last, bt1 is shown again and its
 * onEnable closes the whole set.
 */
#include "src/progress/lockTutorBt.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"

namespace game {
namespace {

constexpr std::string_view kPrefix = "bt";

std::string pageName(int k) { return std::string(kPrefix) + std::to_string(k); }

}  // namespace

void lockTutorBt::awake() { pa = transform().parent(); }

void lockTutorBt::onEnable() {
  // Acts only on bt1, and only if the last page is found: that page is hidden first, then the
  // parent, so the last page is not still showing when the parent is next opened.
  if (gameObject().name() != pageName(1) || !pa || !eng::find(pageName(kLastPage))) return;
  if (eng::GameObject* last = pa->gameObject().child(pageName(kLastPage))) last->setActive(false);
  pa->gameObject().setActive(false);
}

void lockTutorBt::btcl() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  const std::string& name = gameObject().name();
  // For bt3 this gives 3; a name without the prefix gives no number and ends in the error below.
  const auto k = name.starts_with(kPrefix) ? eng::parseInt(std::string_view(name).substr(kPrefix.size())) : std::nullopt;
  if (!k) {
    eng::log::error("lockTutorBt: page button '{}' is not named bt<number>", name);
    return;
  }
  if (!pa) return;
  // When no next page exists the current one stays active, which lets the onEnable of bt1 find it
  // and close the set.
  if (eng::GameObject* next = pa->gameObject().child(pageName(*k + 1))) {
    next->setActive(true);
    gameObject().setActive(false);
  } else if (eng::GameObject* first = pa->gameObject().child(pageName(1))) {
    first->setActive(true);
  }
}

void lockTutorBt::reflect(eng::TypeBuilder<lockTutorBt>& b) {
  b.field("pa", &lockTutorBt::pa).method("btcl", &lockTutorBt::btcl);
}

}  // namespace game
