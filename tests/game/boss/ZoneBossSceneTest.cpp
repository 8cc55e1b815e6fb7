// Zone bosses, the omega lifts and the omega follow camera in a bare live
// scene: a missing behaviour is said once, a lift stops riding once its alien
// is gone, a boss destroyed while its routines wait leaves none behind, and
// the follow camera aims at the marble once and then only follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/boss/buildUp_boss.h"
#include "src/boss/buildUp_omega_elevator.h"
#include "src/camera/buildUp_cmFollowCam_omgBoss.h"
#include "tests/game/GameRuntime.h"

namespace game {
namespace {

// These bosses are bare objects with no template behind them, so their strength comes from the
// component's own defaults unless a test sets a field before the first frame.
class ZoneBossScene : public ::testing::Test {
protected:
  void SetUp() override {
    world = gametest::liveSceneWithHandSteppedWorld(scene);
    scene.createObject("basic");
    eng::Time::setTimeScale(1);
  }
  void TearDown() override {
    gametest::endLiveScene(scene, world);
  }

  static void frames(int n) { gametest::runFrames(n); }
  int logged(const std::string& fragment) const {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
  }
  // The object's name matters: it is the key of the stored level and also the name of the
  // behaviour routine the boss starts.
  buildUp_boss* zoneBoss(const char* name) { return scene.createObject(name)->addComponent<buildUp_boss>(); }
  eng::GameObject* marble() {
    eng::GameObject* m = scene.createObject("marble", {1, 0.5f, -6}, {1, 0, 0, 0});
    m->setTag("marble");
    return m;
  }
  buildUp_omega_elevator* lift(float top) {
    return scene.createObject("elevatorL", {6, top, 0}, {1, 0, 0, 0})->addComponent<buildUp_omega_elevator>();
  }

  eng::Scene scene{"game"};
  std::unique_ptr<eng::PhysicsWorld> world;
  eng::log::LogCapture log;
};

TEST_F(ZoneBossScene, ABossWhoseNameNamesNoBehaviourSaysSoOnceAndStandsWithItsLevelApplied) {
  // Stored before the boss exists, since the level is applied when the boss starts up.
  eng::playerPrefs().setInt("buildUp_Swamp_boss", 3);
  buildUp_boss* b = zoneBoss("buildUp_Swamp_boss");
  buildUp_boss* twin = zoneBoss("buildUp_Swamp_boss");
  frames(120);
  EXPECT_EQ(b->lv, 3);
  // Each level adds two hit points to a base of 15, so level 3 gives 15 + 2 × 3 = 21.
  EXPECT_EQ(b->hp, 21);
  EXPECT_EQ(twin->hp, 21);
  EXPECT_EQ(b->transform().position(), eng::Vec3(0, 0, 0));
  // Two bosses share the name, yet the message appears once, so it is not kept per component.
  EXPECT_EQ(logged("no behaviour routine named 'buildUp_Swamp_boss'"), 1);
}

TEST_F(ZoneBossScene, ALiftRidesDownAndBackOnlyWhileItsAlienStands) {
  buildUp_boss* alien = zoneBoss("omega_alien");
  alien->attckSpd = 0.5f;
  buildUp_omega_elevator* l = lift(10.85f);
  frames(2);
  ASSERT_EQ(l->bdubs.get(), alien);
  EXPECT_TRUE(l->aniActive);
  // That takes 107 frames, so 120 are past the bottom. A last full step would overshoot to 10.7,
  // so the exact height below requires the ride to stop at its depth.
  frames(120);  // 10.65 units at 0.1 a frame
  EXPECT_FLOAT_EQ(l->transform().position().y, 10.85f - buildUp_omega_elevator::kRideDepth);
  eng::destroy(&alien->gameObject());
  // Leaves ample time for a ride already under way to finish. The resting height is not
  // prescribed, just that it no longer changes.
  frames(400);
  const float stoppedAt = l->transform().position().y;
  frames(200);
  EXPECT_FLOAT_EQ(l->transform().position().y, stoppedAt);
  EXPECT_FALSE(l->isRoutineRunning("runElev"));
}

TEST_F(ZoneBossScene, ALiftWithoutAnAlienNeverRides) {
  buildUp_omega_elevator* l = lift(10.85f);
  frames(60);
  EXPECT_FALSE(l->aniActive);
  EXPECT_FLOAT_EQ(l->transform().position().y, 10.85f);
}

TEST_F(ZoneBossScene, ABossDestroyedWhileItsRoutinesWaitLeavesNoneBehind) {
  marble();
  buildUp_boss* b = zoneBoss("buildUp_Ice_Boss");
  frames(2);
  // The behaviour runs under the object's name, and the hit below must start a second routine, so
  // the boss is destroyed with both pending.
  ASSERT_TRUE(b->isRoutineRunning("buildUp_Ice_Boss"));
  b->hited(3);
  EXPECT_TRUE(b->isRoutineRunning("stnrtt"));
  const size_t before = eng::RoutineScheduler::instance().count();
  eng::destroy(&b->gameObject());
  frames(2);
  EXPECT_LT(eng::RoutineScheduler::instance().count(), before);
  // Nothing is checked afterwards: a leftover routine that woke on the destroyed boss would show
  // up here as a failure while the frames run.
  frames(600);
}

TEST_F(ZoneBossScene, TheFollowCameraAimsAtTheMarbleOnceThenOnlyFollows) {
  eng::GameObject* m = marble();
  eng::GameObject* rig = scene.createObject("vcam_arena");
  rig->setTag("vcam_mode11");
  auto* cam = rig->addComponent<eng::VirtualCamera>();
  rig->addComponent<buildUp_cmFollowCam_omgBoss>();
  frames(1);
  EXPECT_EQ(cam->follow.get(), &m->transform());
  // Both targets are set in the first frame so that the camera turns towards the marble; clearing
  // lookAt in the next one leaves it following without turning any further.
  EXPECT_EQ(cam->lookAt.get(), &m->transform());
  frames(1);
  EXPECT_EQ(cam->follow.get(), &m->transform());
  EXPECT_EQ(cam->lookAt.get(), nullptr);
}

}  // namespace
}  // namespace game
