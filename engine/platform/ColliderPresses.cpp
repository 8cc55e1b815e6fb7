/*
 * Connects pointer routing to the physics world. Once installed, a press casts a ray from the main
 * camera, remembers the object it hits and calls its components; the release goes to that
 * remembered object without a new pick. The locator works the other way round, turning an object
 * into the screen point where a press would be aimed. Both share one static state.
 */
#include "engine/platform/ColliderPresses.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerRouting.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Picking.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {
struct PressState {
  int receiver = 0;
  int locator = 0;
  Ref<GameObject> pressed;
};
PressState& pressState() {
  static PressState s;
  return s;
}

// Copies the list first: a handler may add or remove components.
template <class F> void forEachComponent(GameObject& obj, F call) {
  std::vector<Ref<Component>> list;
  for (const auto& c : obj.components()) list.emplace_back(c.get());
  // Each entry is checked at its turn, so a component disabled by an earlier handler is skipped,
  // and one added meanwhile waits for the next event.
  for (auto& r : list)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(*c);
}

void down(Vec2 p) {
  Camera* cam = Camera::main();
  if (!cam) return;
  const Ray ray = cam->screenPointToRay(p);
  const auto hit = pickCollider(ray.origin, ray.direction);
  if (!hit || !hit->collider) return;
  GameObject& obj = hit->collider->gameObject();
  pressState().pressed = &obj;
  forEachComponent(obj, [](Component& c) { c.onMouseDown(); });
}

void up(Vec2) {
  GameObject* obj = pressState().pressed.get();
  // Cleared before the handlers run, and also when the object is inactive, so a press gets at most
  // one release.
  pressState().pressed = nullptr;
  if (obj && obj->activeInHierarchy()) forEachComponent(*obj, [](Component& c) { c.onMouseUp(); });
}

std::optional<Vec2> locate(GameObject& obj, std::string& why, bool& handled) {
  Collider* col = obj.getComponent<Collider>();
  if (!col) return std::nullopt;
  // From here on a failure carries a reason; an object without a collider returns with handled
  // untouched.
  handled = true;
  if (!col->isActiveAndEnabled()) {
    why = "its collider is disabled";
    return std::nullopt;
  }
  Camera* cam = Camera::main();
  if (!cam) {
    why = "there is no main camera to press through";
    return std::nullopt;
  }
  const Vec3 s = cam->worldToScreenPoint(col->bounds().center);
  const glm::ivec2 size = Screen::size();
  // The far edges are excluded: at width 540, x = 539.5 passes and 540 does not.
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= static_cast<float>(size.x) || s.y >= static_cast<float>(size.y)) {
    why = "it is not on screen";
    return std::nullopt;
  }
  return Vec2(s.x, s.y);
}
}  // namespace

void ColliderPresses::install() {
  // A second registration would deliver each press twice.
  if (pressState().receiver) return;
  pressState().receiver = PointerRouting::addReceiver({down, up, {}, {}});
  pressState().locator = PointerRouting::addLocator(locate);
}

void ColliderPresses::uninstall() {
  PointerRouting::removeReceiver(pressState().receiver);
  PointerRouting::removeLocator(pressState().locator);
  pressState() = {};
}

}  // namespace eng
