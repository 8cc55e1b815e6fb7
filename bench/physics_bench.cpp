// Cost of our physics layer over bare Bullet: 200 dynamic boxes and a ball on
// a static floor, all awake, stepped 600 times (12 s of game time), through
// PhysicsWorld and in a Bullet world with the same bodies; then both again
// with 200 trigger volumes (one around each box), our side also with a
// contact handler on every body. Prints the medians and the ratios at the end
// of the run.
#include <benchmark/benchmark.h>
// Needs Bullet's include path: this program links glintrun_bullet itself.
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Plays one scenario through two interchangeable world types, BareWorld and LayerWorld, which both
// take a trigger flag and offer step(). runSteps builds a fresh world for each iteration and times
// only its steps. The constants and boxPosition are shared so that both sides start from the same
// places; a change to the bodies of one world needs the same change in the other, or the ratios
// stop comparing like with like. MedianReporter collects the medians while the benchmarks report,
// and main divides them afterwards.
constexpr int kSteps = 600;
constexpr int kRows = 10, kColumns = 20;  // 200 boxes
constexpr float kSpacing = 1.5f;
constexpr float kStepSeconds = 0.02f;

// Lays the boxes out row by row around the origin: i = 45 is column 5 of row 2, so x = (5 - 10) *
// 1.5 = -7.5 and z = (2 - 5) * 1.5 = -4.5. At y = 0.55 a box of half height 0.5 starts 0.05 above
// the floor's top at 0.
eng::Vec3 boxPosition(int i) {
  return {(static_cast<float>(i % kColumns) - kColumns / 2) * kSpacing, 0.55f,
          (static_cast<float>(i / kColumns) - kRows / 2) * kSpacing};
}
// Row 0 lies at z = -7.5, so the ball starts 2.5 in front of it, in line with column 10.
const eng::Vec3 kBallStart{0, 3, -10};
const eng::Vec3 kBallVelocity{0, 0, 4};  // rolls into the rows

// --- bare Bullet -------------------------------------------------------------

class BareWorld {
public:
  explicit BareWorld(bool triggers) : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Mass 0 makes a static body in Bullet.
    add(floorShape_, 0, {0, -0.5f, 0});
    for (int i = 0; i < kRows * kColumns; ++i) {
      const eng::Vec3 p = boxPosition(i);
      add(boxShape_, 1, {p.x, p.y, p.z});
      if (triggers) {
        auto volume = std::make_unique<btCollisionObject>();
        volume->setCollisionShape(&volumeShape_);
        // No contact response: overlaps are still detected, but the volume pushes nothing.
        volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        volume->getWorldTransform().setOrigin({p.x, p.y, p.z});
        // In the static group and masked against it, so volumes pair with the boxes and the ball
        // but not with the floor or each other.
        world_.addCollisionObject(volume.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        volumes_.push_back(std::move(volume));
      }
    }
    add(ballShape_, 1, {kBallStart.x, kBallStart.y, kBallStart.z})
        ->setLinearVelocity(btVector3(kBallVelocity.x, kBallVelocity.y, kBallVelocity.z));
  }
  ~BareWorld() {
    // The world keeps plain pointers, so everything is taken out of it before the vectors free the
    // objects.
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    for (auto& v : volumes_) world_.removeCollisionObject(v.get());
  }
  // With 0 substeps Bullet advances once by exactly the time given, instead of saving it up for
  // fixed substeps.
  void step() { world_.stepSimulation(kStepSeconds, 0); }

private:
  btRigidBody* add(btCollisionShape& shape, btScalar mass, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    // A static body keeps zero inertia; only a moving one needs it worked out from its shape.
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    // There is no motion state, so the body takes its starting place from here.
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = 0.6f;
    info.m_angularDamping = 0.05f;
    auto body = std::make_unique<btRigidBody>(info);
    // Boxes that came to rest would otherwise fall asleep, and the later steps would get cheaper.
    if (mass > 0) body->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body.get());
    bodies_.push_back(std::move(body));
    // Stays valid as the vector grows, since the vector moves the owning pointers and not the
    // bodies.
    return bodies_.back().get();
  }

  // Declaration order matters: the world is built from the four members above it, so they must be
  // constructed before it and outlive it.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape floorShape_{btVector3(30, 0.5f, 30)};
  btBoxShape boxShape_{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape volumeShape_{btVector3(0.6f, 0.6f, 0.6f)};
  btSphereShape ballShape_{0.5f};
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btCollisionObject>> volumes_;
};

// --- through our layer -------------------------------------------------------

// What a game handler costs at least: it looks at what it was told.
class ContactCounter : public eng::Component {
public:
  int heard = 0;
  void onCollisionEnter(const eng::Collision& c) override { heard += c.gameObject ? 1 : 0; }
  void onTriggerEnter(eng::Collider&) override { ++heard; }
};

class LayerWorld {
public:
  explicit LayerWorld(bool triggers) : scene_("bench") {
    eng::Scene::setActive(&scene_);
    eng::PhysicsWorldDef def;
    // Steps then come only from step(), so the benchmark decides how many there are.
    def.stepWithFrameLoop = false;
    world_ = std::make_unique<eng::PhysicsWorld>(def);
    eng::GameObject* floor = scene_.createObject("floor");
    floor->transform().setPosition({0, -0.5f, 0});
    // Full lengths here, where Bullet's box shapes take half extents: 60 x 1 x 60 matches
    // BareWorld's 30, 0.5, 30.
    floor->addComponent<eng::BoxCollider>()->size = {60, 1, 60};
    for (int i = 0; i < kRows * kColumns; ++i) {
      eng::GameObject* box = scene_.createObject("box");
      box->transform().setPosition(boxPosition(i));
      box->addComponent<eng::BoxCollider>();
      box->addComponent<eng::Rigidbody>();
      if (triggers) {
        box->addComponent<ContactCounter>();
        // A volume around each box's place: entered at the first step.
        eng::GameObject* volume = scene_.createObject("volume");
        volume->transform().setPosition(boxPosition(i));
        auto* c = volume->addComponent<eng::BoxCollider>();
        // Reaches 0.6 from its centre, while the nearest face of the next box is 1.5 - 0.5 = 1.0
        // away, so at the start each volume holds only its own box.
        c->size = {1.2f, 1.2f, 1.2f};
        c->setIsTrigger(true);
      }
    }
    eng::GameObject* ball = scene_.createObject("ball");
    ball->transform().setPosition(kBallStart);
    ball->addComponent<eng::SphereCollider>();
    ball->addComponent<eng::Rigidbody>()->setVelocity(kBallVelocity);
    if (triggers) ball->addComponent<ContactCounter>();
  }
  ~LayerWorld() {
    // Ends the physics world while its scene is still the active one; left to the members' own
    // destruction, it would go after the line below.
    world_.reset();
    eng::Scene::setActive(nullptr);
  }
  void step() { world_->step(); }

private:
  eng::Scene scene_;
  std::unique_ptr<eng::PhysicsWorld> world_;
};

template <class World, class... A> void runSteps(benchmark::State& state, A... args) {
  for (auto _ : state) {
    state.PauseTiming();
    // A new world each time, as a used one would start with boxes already settled or knocked
    // about.
    auto world = std::make_unique<World>(args...);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->step();
    state.PauseTiming();
    world.reset();
    // The timer has to be running again when the loop comes round, because the library stops it
    // itself after the last iteration.
    state.ResumeTiming();
  }
}

void BM_BareBullet(benchmark::State& state) { runSteps<BareWorld>(state, false); }
void BM_OurLayer(benchmark::State& state) { runSteps<LayerWorld>(state, false); }
void BM_BareBulletTriggers(benchmark::State& state) { runSteps<BareWorld>(state, true); }
void BM_OurLayerTriggersAndHandlers(benchmark::State& state) { runSteps<LayerWorld>(state, true); }

// The repetitions are what produce a median aggregate; without one, main finds no entry and leaves
// the ratio out.
BENCHMARK(BM_BareBullet)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OurLayer)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareBulletTriggers)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OurLayerTriggersAndHandlers)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

struct Median {
  // Milliseconds because every benchmark here sets that unit, and per 600 steps because one
  // iteration is a whole run.
  double wall = 0, cpu = 0;  // ms per 600 steps
};

// Keeps each benchmark's median so the ratios come from this one run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The key is the bare function name, without the repetition suffix of the full name, so main
    // can look it up by the name in the source.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians[r.run_name.function_name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    // Passes the runs on, so the usual console table still appears.
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Median> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  struct Ratio {
    const char* ours;
    const char* bare;
    double goal;  // 0: shown for comparison only
  };
  // The last pair sets our side with triggers against Bullet without them, so it also contains the
  // cost of the volumes themselves.
  for (const Ratio& r : {Ratio{"BM_OurLayer", "BM_BareBullet", 1.15},
                         Ratio{"BM_OurLayerTriggersAndHandlers", "BM_BareBulletTriggers", 1.5},
                         Ratio{"BM_OurLayerTriggersAndHandlers", "BM_BareBullet", 0}}) {
    const auto ours = reporter.medians.find(r.ours), bare = reporter.medians.find(r.bare);
    // A command-line filter can leave out either half of a pair; that ratio is then skipped, as is
    // one that would divide by a zero CPU time.
    if (ours == reporter.medians.end() || bare == reporter.medians.end() || bare->second.cpu <= 0) continue;
    const Median &o = ours->second, &b = bare->second;
    // On a busy machine the CPU time is the steadier of the two.
    std::printf("%s / %s per %d steps: wall %.1f / %.1f ms = %.3f, cpu %.1f / %.1f ms = %.3f", r.ours, r.bare, kSteps,
                o.wall, b.wall, o.wall / b.wall, o.cpu, b.cpu, o.cpu / b.cpu);
    if (r.goal > 0) std::printf(" (goal <= %.2f)", r.goal);
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
