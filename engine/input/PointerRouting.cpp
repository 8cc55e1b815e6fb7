/*
 * Keeps shared tables of pointer receivers and object locators, and calls them in order of their
 * ids. dispatch reads the input already fed for the frame and sends wheel, press, drag and release
 * in that order, while locate asks the locators in turn until one gives a point or claims the
 * object.
 */
#include "engine/input/PointerRouting.h"

#include <map>

#include "engine/input/Input.h"

namespace eng {
namespace {
struct RoutingState {
  std::map<int, PointerRouting::Receiver> receivers;
  std::map<int, PointerRouting::Locator> locators;
  int next = 1;
  Vec2 lastPointer{0, 0};
};
RoutingState& routingState() {
  static RoutingState s;
  return s;
}
}  // namespace

int PointerRouting::addReceiver(Receiver r) {
  // Receivers and locators draw ids from the same counter.
  routingState().receivers[routingState().next] = std::move(r);
  return routingState().next++;
}
void PointerRouting::removeReceiver(int id) { routingState().receivers.erase(id); }
int PointerRouting::addLocator(Locator l) {
  routingState().locators[routingState().next] = std::move(l);
  return routingState().next++;
}
void PointerRouting::removeLocator(int id) { routingState().locators.erase(id); }

std::optional<Vec2> PointerRouting::locate(GameObject& obj, std::string& why) {
  why = "it is neither an interface element nor a collider";
  for (auto& [id, l] : routingState().locators) {
    bool handled = false;
    std::string reason;
    auto p = l(obj, reason, handled);
    if (p) return p;
    // A locator that claims the object without finding a point ends the search with its own
    // reason; if none claims it, the default reason stands.
    if (handled) {
      why = reason;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void PointerRouting::dispatch() {
  RoutingState& s = routingState();
  const Input& in = Input::instance();
  const Vec2 p = Input::mousePosition();
  // Copy: a receiver may register or drop receivers.
  const auto receivers = s.receivers;
  if (const float w = Input::getAxis("Mouse ScrollWheel"); w != 0)
    for (auto& [id, r] : receivers)
      if (r.wheel) r.wheel(w);
  if (in.primaryPressedThisFrame())
    for (auto& [id, r] : receivers)
      if (r.down) r.down(p);
  if (Input::getMouseButton(0) && p != s.lastPointer)
    for (auto& [id, r] : receivers)
      if (r.drag) r.drag(p);
  if (in.primaryReleasedThisFrame())
    for (auto& [id, r] : receivers)
      if (r.up) r.up(p);
  // Updated on each dispatch, held or not, so a drag means movement since the previous call. A
  // press that arrives together with a move sends down, then drag.
  s.lastPointer = p;
}

void PointerRouting::clear() {
  // The counter is kept, so an id from before the clear does not match a later entry.
  routingState().receivers.clear();
  routingState().locators.clear();
}

}  // namespace eng
