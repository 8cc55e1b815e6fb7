/*
 * Turns raw pointer events into handler calls on interface elements, and finds the point where a
 * scripted click would reach an object. A press records two targets: the object that gets down, up
 * and click, and the nearest handler that wants drags, which may belong to a parent. Moving past
 * the threshold starts the drag and may take the press away from the first target. Release ends
 * both. Targets are held as Refs and checked before use, as handlers may destroy them between or
 * during events.
 */
#include "engine/ui/internal/PointerRouter.h"

#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/internal/UiTree.h"

namespace eng::detail {
namespace {

// Returns a separate list of the enabled handlers, so callers don't iterate the object's own
// component storage while handlers run.
std::vector<PointerHandler*> handlersOn(const GameObject& obj) {
  std::vector<PointerHandler*> out;
  for (PointerHandler* h : obj.getComponents<PointerHandler>())
    if (h->enabled()) out.push_back(h);
  return out;
}

// The node, at or above `node`, whose object has a pointer handler; -1 if none.
int handlerNode(const UiTree& tree, int node) {
  for (int i = node; i >= 0; i = tree.nodes()[static_cast<size_t>(i)].parent)
    if (!handlersOn(*tree.nodes()[static_cast<size_t>(i)].object).empty()) return i;
  return -1;
}

// The nearest handler at or above `node` that wants drags (or the wheel).
PointerHandler* wanting(const UiTree& tree, int node, bool scroll) {
  for (int i = node; i >= 0; i = tree.nodes()[static_cast<size_t>(i)].parent) {
    const UiNode& n = tree.nodes()[static_cast<size_t>(i)];
    // A node that is not interactable stops the search, so the gesture does not pass to an
    // ancestor either.
    if (!n.interactable) return nullptr;
    for (PointerHandler* h : handlersOn(*n.object))
      if (scroll ? h->handlesScroll() : h->handlesDrag()) return h;
  }
  return nullptr;
}

// Node indices belong to one build of the tree, so each event fetches them again and keeps none
// for later.
UiTree& freshTree() {
  UiTree& tree = UiTree::instance();
  tree.build(Screen::size());
  return tree;
}

}  // namespace

PointerRouter& PointerRouter::instance() {
  static PointerRouter router;
  return router;
}

void PointerRouter::reset() {
  pressed_.reset();
  dragger_.reset();
  clickable_ = dragging_ = false;
}

void PointerRouter::down(Vec2 p) {
  reset();
  UiTree& tree = freshTree();
  const int hit = tree.hit(p);
  if (hit < 0) return;
  pressAt_ = p;
  // Chosen before the press target, so a parent can take the drag even when nothing at the point
  // handles presses.
  dragger_ = wanting(tree, hit, false);
  const int at = handlerNode(tree, hit);
  // Under a group that is not interactable the press is absorbed: it reaches no handler.
  if (at < 0 || !tree.nodes()[static_cast<size_t>(at)].interactable) return;
  GameObject& obj = *tree.nodes()[static_cast<size_t>(at)].object;
  pressed_ = &obj;
  clickable_ = true;
  for (PointerHandler* h : handlersOn(obj)) h->onPointerDown(p);
}

void PointerRouter::drag(Vec2 p) {
  PointerHandler* d = dragger_.get();
  if (!d) return;
  if (!dragging_) {
    // Small movements are ignored until the first one that reaches the threshold, measured from
    // the press point. After that each move is passed on.
    if (glm::length(p - pressAt_) < kDragThreshold) return;
    dragging_ = true;
    // Another handler takes the drag: the press ends here and cannot click.
    if (GameObject* obj = pressed_.get(); obj && obj != &d->gameObject()) {
      for (PointerHandler* h : handlersOn(*obj)) h->onPointerUp(p);
      pressed_.reset();
      clickable_ = false;
    }
    // Begins at the press point, not the current one, so the distance covered before the threshold
    // still counts.
    d->onBeginDrag(pressAt_);
  }
  // The Ref is read again because onBeginDrag may have destroyed the handler.
  if (PointerHandler* still = dragger_.get()) still->onDrag(p);
}

void PointerRouter::up(Vec2 p) {
  // The state is copied and cleared before any handler runs, so nothing a handler triggers finds
  // the old press still active.
  const Ref<GameObject> pressed = pressed_;
  // Empty unless the threshold was passed, so onEndDrag comes only after onBeginDrag.
  const Ref<PointerHandler> dragger = dragging_ ? dragger_ : Ref<PointerHandler>();
  const bool clickable = clickable_;
  reset();
  if (GameObject* obj = pressed.get()) {
    for (PointerHandler* h : handlersOn(*obj)) h->onPointerUp(p);
    if (clickable) {
      // onPointerUp may have moved or hidden things, so the hit is tested on a newly built tree.
      // The click needs the release to resolve to the pressed object: letting go on a button's own
      // label counts, letting go on its neighbour does not.
      UiTree& tree = freshTree();
      const int hit = tree.hit(p);
      const int at = hit < 0 ? -1 : handlerNode(tree, hit);
      if (at >= 0 && tree.nodes()[static_cast<size_t>(at)].object == obj && tree.nodes()[static_cast<size_t>(at)].interactable)
        for (PointerHandler* h : handlersOn(*obj)) h->onPointerClick();
    }
  }
  if (PointerHandler* d = dragger.get()) d->onEndDrag(p);
}

void PointerRouter::wheel(float steps) {
  UiTree& tree = freshTree();
  // The event brings only steps, so the mouse position picks the element.
  const int hit = tree.hit(Input::mousePosition());
  if (hit < 0) return;
  if (PointerHandler* h = wanting(tree, hit, true)) h->onScroll(steps);
}

// Returns the centre of `obj` if a press there would reach it. Otherwise the result is empty: with
// `handled` false the object is not part of the interface, and with it true `why` holds the
// reason.
std::optional<Vec2> PointerRouter::locate(GameObject& obj, std::string& why, bool& handled) {
  handled = obj.getComponent<RectTransform>() || obj.getComponent<Graphic>() || obj.getComponentInParent<Canvas>();
  if (!handled) return std::nullopt;
  UiTree& tree = freshTree();
  const int idx = tree.indexOf(obj);
  if (idx < 0) {
    why = "it is not on an enabled canvas that is drawn (it, a parent or its canvas is inactive or disabled)";
    return std::nullopt;
  }
  const UiNode& node = tree.nodes()[static_cast<size_t>(idx)];
  const Vec2 centre(node.world * Vec4(0, 0, 0, 1));
  const glm::ivec2 screen = Screen::size();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.x) || centre.y > static_cast<float>(screen.y)) {
    why = "its centre is off the screen";
    return std::nullopt;
  }
  const int hit = tree.hit(centre);
  if (hit < 0) {
    why = "nothing at its centre takes the pointer (no raycast target there, or a canvas group lets presses through)";
    return std::nullopt;
  }
  // The press must land on `obj` (or inside it) and not on a control of its own children.
  const auto below = [&](int node, int ancestor) {
    for (int i = node; i >= 0; i = tree.nodes()[static_cast<size_t>(i)].parent)
      if (i == ancestor) return true;
    return false;
  };
  const int at = handlerNode(tree, hit);
  // A hit outside `obj` covers it, and so does a child of `obj` with its own handler, such as a
  // button inside a panel. A plain icon inside `obj` does not, nor does a handler above it, as
  // when `obj` is the label of a button.
  const int cover = !below(hit, idx) ? hit : (at >= 0 && at != idx && below(at, idx)) ? at : -1;
  if (cover >= 0) {
    why = "it is covered by '" + objectPath(*tree.nodes()[static_cast<size_t>(cover)].object) + "'";
    return std::nullopt;
  }
  // The handler may sit on a parent, so a label inside a disabled button is reported as not
  // interactable too.
  if (at >= 0) {
    const UiNode& h = tree.nodes()[static_cast<size_t>(at)];
    if (!h.interactable) {
      why = "a canvas group above it is not interactable";
      return std::nullopt;
    }
    for (const Selectable* s : h.object->getComponents<Selectable>())
      if (s->enabled() && !s->interactable) {
        why = "it is not interactable";
        return std::nullopt;
      }
  }
  return centre;
}

}  // namespace eng::detail
