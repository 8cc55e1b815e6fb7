/*
 * Gives each physics test its own scene and world and collects contact events in one list. box,
 * floor and ball place an object with a collider, body hands it to the simulation, and listen
 * attaches a Recorder that appends to heard. Contacts are worked out only when steps or
 * world->step() runs; the callbacks then fill heard, which tests read directly or through count.
 * Objects belong to the scene, so the returned pointers are borrowed.
 */
#pragma once
// Shared set-up for the physics tests: a live scene, a world stepped by hand
// and a component that writes down every enter it hears (and may react).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using eng::Vec3;

struct Heard {
  std::string self;   // object whose component heard it
  std::string other;  // the other collider's object
  // Copied when the event arrives, so a later retag does not change the entry.
  std::string otherTag;
  bool trigger = false;
  Vec3 point{0, 0, 0};
  Vec3 relativeVelocity{0, 0, 0};
  bool otherHasBody = false;
};

class Recorder : public eng::Component {
public:
  // Not owned; while it is null nothing is written, but react still runs.
  std::vector<Heard>* log = nullptr;
  // Runs after the entry is written; the other side's object is passed in.
  std::function<void(Recorder&, eng::GameObject&)> react;

  void onCollisionEnter(const eng::Collision& c) override {
    if (log)
      log->push_back({name(), c.gameObject->name(), c.gameObject->tag(), false, c.point, c.relativeVelocity,
                      c.rigidbody != nullptr});
    // Comes last, since a reaction may destroy or retag the other object.
    if (react) react(*this, *c.gameObject);
  }
  void onTriggerEnter(eng::Collider& other) override {
    // A trigger event brings no contact point or velocity, so those fields stay empty.
    if (log)
      log->push_back(
          {name(), other.name(), other.gameObject().tag(), true, {}, {}, other.attachedRigidbody() != nullptr});
    if (react) react(*this, other.gameObject());
  }
};

namespace {
// Table cases print as their names in test output.
template <class T>
  requires requires(const T& t) { t.name; }
// Googletest finds this by argument-dependent lookup, which ignores using-directives, so it has to
// sit in the same unnamed namespace as the case structs.
void PrintTo(const T& c, std::ostream* os) {
  *os << c.name;
}
}  // namespace

class PhysicsTest : public ::testing::Test {
protected:
  void SetUp() override {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Scene::setActive(&scene);
    eng::PhysicsWorldDef def;
    def.stepWithFrameLoop = false;
    world = std::make_unique<eng::PhysicsWorld>(def);
  }
  void TearDown() override {
    // The world goes first, while the scene it works on is still alive and active.
    world.reset();
    eng::Scene::setActive(nullptr);
  }

  eng::GameObject* box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
    eng::GameObject* go = scene.createObject(name);
    go->transform().setPosition(position);
    auto* c = go->addComponent<eng::BoxCollider>();
    c->size = size;
    c->setIsTrigger(trigger);
    return go;
  }
  // The centre at -0.5 puts the top face at y = 0, so a ball of radius 0.5 rests at y = 0.5.
  eng::GameObject* floor(Vec3 position = {0, -0.5f, 0}) { return box("floor", position, {40, 1, 40}); }
  eng::GameObject* ball(const std::string& name, Vec3 position, float radius = 0.5f, bool trigger = false) {
    eng::GameObject* go = scene.createObject(name);
    go->transform().setPosition(position);
    auto* c = go->addComponent<eng::SphereCollider>();
    c->radius = radius;
    c->setIsTrigger(trigger);
    return go;
  }
  eng::Rigidbody* body(eng::GameObject* go, bool kinematic = false) {
    auto* rb = go->addComponent<eng::Rigidbody>();
    rb->setIsKinematic(kinematic);
    return rb;
  }
  Recorder* listen(eng::GameObject* go) {
    // A second call on the same object adds a second Recorder, and both write to heard.
    auto* r = go->addComponent<Recorder>();
    r->log = &heard;
    return r;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  int count(const std::string& self, const std::string& other) const {
    int n = 0;
    // Matches names, not objects, and counts collisions and triggers alike.
    for (const Heard& h : heard) n += h.self == self && h.other == other;
    return n;
  }
  int countAbout(const std::string& other) const {
    int n = 0;
    for (const Heard& h : heard) n += h.other == other;
    return n;
  }

  eng::Scene scene{"physics"};
  std::unique_ptr<eng::PhysicsWorld> world;
  std::vector<Heard> heard;
};

}  // namespace physics_test
