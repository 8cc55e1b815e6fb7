#include "engine/physics/internal/ContactDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody.h"

namespace eng::physics {
namespace {

bool standing(const Collider* c) {
  return c && !c->destroyed() && !c->gameObject().destroyed() && c->isActiveAndEnabled();
}

bool stillStands(const EnterEvent& e, const LayerCollisionMatrix& matrix) {
  const Collider* a = e.a.get();
  const Collider* b = e.b.get();
  if (!standing(a) || !standing(b)) return false;
  if (!matrix.collide(a->gameObject().layer(), b->gameObject().layer())) return false;
  return (a->isTrigger() || b->isTrigger()) == e.trigger;
}

// The collider's own object hears about its contacts, and so does the object
// of the body it moves with (a marble's ground-check child reports to both).
std::vector<Ref<Component>> receiversOf(Collider& self) {
  std::vector<Ref<Component>> out;
  auto collect = [&out](const GameObject& go) {
    // Index 0 is the transform, which has no handlers.
    for (size_t i = 1; i < go.components().size(); ++i) out.emplace_back(go.components()[i].get());
  };
  collect(self.gameObject());
  if (const Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
    collect(rb->gameObject());
  return out;
}

void deliverSide(const EnterEvent& e, bool sideA, const LayerCollisionMatrix& matrix) {
  if (!stillStands(e, matrix)) return;
  Collider& self = sideA ? *e.a : *e.b;
  Collider& other = sideA ? *e.b : *e.a;
  Collision info;
  if (!e.trigger) {
    info.gameObject = &other.gameObject();
    info.collider = &other;
    info.rigidbody = other.attachedRigidbody();
    info.point = e.point;
    info.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  }
  // Disabled components hear contacts too, so a handler can switch its
  // component back on in response.
  for (const Ref<Component>& r : receiversOf(self)) {
    if (!stillStands(e, matrix)) return;
    Component* c = r.get();
    if (!c || c->destroyed()) continue;
    if (e.trigger)
      c->onTriggerEnter(other);
    else
      c->onCollisionEnter(info);
  }
}

}  // namespace

void deliverEnters(const std::vector<EnterEvent>& events, const LayerCollisionMatrix& matrix) {
  for (const EnterEvent& e : events) {
    deliverSide(e, true, matrix);
    deliverSide(e, false, matrix);
  }
}

}  // namespace eng::physics
