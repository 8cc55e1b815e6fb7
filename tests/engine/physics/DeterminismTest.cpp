// The same scene stepped the same way gives bit-identical bodies, run after
// run in one process (fresh worlds, different object slots), so replays and
// scripted checks can compare state hashes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// Kicks whatever touches it upwards, so contact callbacks feed back into the motion.
class Bumper : public eng::Component {
public:
  // Borrowed: points into the Outcome that run() fills, and must be set before the first contact.
  int* kicks = nullptr;
  void onCollisionEnter(const eng::Collision& c) override {
    if (!c.rigidbody) return;
    c.rigidbody->addForce({0, 3, 0}, eng::ForceMode::VelocityChange);
    ++*kicks;
  }
};

struct Outcome {
  uint64_t hash = 0;
  int kicks = 0;
};

// Builds the scene afresh, steps it 600 times and returns the final state hash. Nothing but nudge
// may vary between calls, or equal hashes could not be expected.
Outcome run(float nudge) {
  Outcome out;
  eng::Scene scene("determinism");
  eng::Scene::setActive(&scene);
  eng::PhysicsWorldDef def;
  // Steps come only from the loop below, so their number does not depend on frame time.
  def.stepWithFrameLoop = false;
  eng::PhysicsWorld world(def);

  GameObject* floor = scene.createObject("floor");
  floor->transform().setPosition({0, -0.5f, 0});
  floor->addComponent<eng::BoxCollider>()->size = {30, 1, 30};
  GameObject* bumper = scene.createObject("bumper");
  bumper->transform().setPosition({0, 0.25f, 0});
  bumper->addComponent<eng::SphereCollider>()->radius = 1.5f;
  bumper->addComponent<Bumper>()->kicks = &out.kicks;
  GameObject* sweeper = scene.createObject("sweeper");
  sweeper->addComponent<eng::BoxCollider>()->size = {0.5f, 1, 8};
  sweeper->addComponent<eng::Rigidbody>()->setIsKinematic(true);

  // The fixed seed replays the same draws in each run; adding or reordering a draw changes the
  // pieces that come after it.
  eng::Random random(7);
  for (int i = 0; i < 40; ++i) {
    GameObject* go = scene.createObject("piece" + std::to_string(i));
    go->transform().setPosition({random.range(-3, 3), 2.0f + i * 0.6f, random.range(-3, 3)});
    go->transform().setEulerAngles({random.range(0, 360), random.range(0, 360), 0});
    switch (i % 3) {
      case 0: go->addComponent<eng::BoxCollider>()->size = {0.6f, 0.4f, 0.8f}; break;
      case 1: go->addComponent<eng::SphereCollider>()->radius = 0.3f; break;
      default: go->addComponent<eng::CapsuleCollider>()->radius = 0.2f; break;
    }
    go->addComponent<eng::Rigidbody>()->setMass(0.5f + 0.1f * i);
  }
  // Applied after the draws, so that only the start of piece0 differs.
  scene.find("piece0")->transform().translate({nudge, 0, 0});

  for (int i = 0; i < 600; ++i) {
    // Moved ahead of each step, from x = -6 to 5.98; at 8 long in z the sweeper spans the whole -3
    // to 3 range the pieces are dropped over.
    sweeper->transform().setPosition({-6 + 0.02f * static_cast<float>(i), 0.5f, 0});
    world.step();
  }
  out.hash = world.stateHash();
  // Cleared before the local scene dies, or the active pointer would outlive it.
  eng::Scene::setActive(nullptr);
  return out;
}

TEST(PhysicsDeterminism, TwoRunsOfTheSameSceneHashTheSame) {
  const Outcome first = run(0);
  EXPECT_GT(first.kicks, 0);  // contact callbacks took part in the motion
  EXPECT_EQ(run(0).hash, first.hash);
}

// Backs up the test above: a hash that ignored positions would pass there and fail here.
TEST(PhysicsDeterminism, TheHashSeesAMillimetre) { EXPECT_NE(run(0.001f).hash, run(0).hash); }

}  // namespace
