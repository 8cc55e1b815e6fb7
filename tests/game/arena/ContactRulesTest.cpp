// The marble's contact rules with a real physics world: the shipped marble
// rolls into one shipped target and the counters, the popups and the contact
// sound's volume must come out as each stage mode counts them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/marble/balls.h"
#include "src/registry.h"
#include "tests/game/GameRuntime.h"

namespace {

using eng::Vec3;

constexpr Vec3 kMarbleAt{0, 0.5f, -6};
constexpr Vec3 kTargetAt{0, 0.5f, -4};

struct ContactCase {
  const char* name;
  int mode;
  const char* target;  // shipped template the marble rolls into
  const char* marbleTag = "ball";
  // Marble fields and counters as an earlier moment of the attempt left them.
  std::function<void(game::balls&, game::Gcont&)> before = nullptr;
  int clrCond = 0;
  int score = 0;
  std::vector<std::string> popups{};
  bool breaks = false;
  const char* marbleName = "marble";
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

// A live scene with the controller, the store of counters, the stage root and
// the main camera, and a world without gravity stepped by hand.
class ArenaWorld : public ::testing::Test {
protected:
  void SetUp() override {
    world = gametest::liveSceneWithHandSteppedWorld(scene);

    gc = scene.createObject("Gcont")->addComponent<game::Gcont>();
    ec = scene.createObject("eventCon")->addComponent<game::eventCon>();
    scene.createObject("basic");
    eng::GameObject* cam = scene.createObject("MainCamera");
    cam->setTag("MainCamera");
    cam->addComponent<eng::Camera>();
    gc->con_mbNum = 3;
    gc->con_clrNum = 99;  // no clear: the counters are what is looked at
  }
  void TearDown() override {
    gametest::endLiveScene(scene, world);
  }

  eng::GameObject* place(const char* templateName, Vec3 at) {
    const eng::GameObject* source = eng::Templates::find(templateName);
    EXPECT_NE(source, nullptr) << templateName;
    if (!source) return nullptr;
    eng::GameObject* obj = scene.instantiate(*source, at, {1, 0, 0, 0});
    obj->setName(templateName);  // the stage builder drops "(Clone)"
    return obj;
  }
  // A launcher's marble: off layer 8, which marks marble-like pieces and the
  // run's rider, whose contacts follow other rules.
  eng::GameObject* shotMarble() {
    eng::GameObject* marble = place("marble", kMarbleAt);
    if (marble) marble->setLayer(0);
    return marble;
  }

  // Rolls the marble at `speed` towards +z for up to a second of steps.
  void roll(eng::GameObject& marble, float speed) {
    auto* rb = marble.getComponent<eng::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    rb->setConstraints(eng::RigidbodyConstraints::None);
    rb->setVelocity({0, 0, speed});
    for (int i = 0; i < 50; ++i) world->step();
  }

  std::vector<std::string> popupTexts() const {
    std::vector<std::string> out;
    for (const char* name : {"pui", "pui(Clone)"})
      for (eng::GameObject* p : scene.findAllNamed(name)) {
        eng::GameObject* label = p->child("pi");
        auto* text = label ? label->getComponent<eng::Text>() : nullptr;
        out.push_back(text ? text->text : "<no text>");
      }
    return out;
  }

  eng::Scene scene{"game"};
  std::unique_ptr<eng::PhysicsWorld> world;
  game::Gcont* gc = nullptr;
  game::eventCon* ec = nullptr;
};

class ContactRules : public ArenaWorld, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactRules, CountScoreAndBreakAsTheModeSays) {
  const ContactCase& c = GetParam();
  gc->con_mode = c.mode;
  ASSERT_NE(place(c.target, kTargetAt), nullptr);
  eng::GameObject* marble = shotMarble();
  ASSERT_NE(marble, nullptr);
  marble->setName(c.marbleName);
  marble->setTag(c.marbleTag);
  auto* rules = marble->getComponent<game::balls>();
  ASSERT_NE(rules, nullptr);
  if (c.before) c.before(*rules, *gc);

  roll(*marble, 5);

  EXPECT_EQ(ec->clrCond, c.clrCond);
  EXPECT_EQ(ec->score, c.score);
  EXPECT_EQ(ec->totalScore, c.score);
  EXPECT_EQ(popupTexts(), c.popups);
  EXPECT_EQ(marble->destroyed(), c.breaks);
}

const auto laterShot = [](game::balls& b, game::Gcont&) { b.p = 5; };
const auto touchedBefore = [](game::balls& b, game::Gcont&) {
  b.touchMb = false;
  b.p = 5;
};
const auto pzon = [](int n) { return [n](game::balls&, game::Gcont& g) { g.pzonCnt = n; }; };

INSTANTIATE_TEST_SUITE_P(
    Modes, ContactRules,
    ::testing::Values(
        ContactCase{.name = "Mode1FirstTouchOfAPieceCounts", .mode = 1, .target = "pin", .clrCond = 1, .score = 5,
                    .popups = {"5"}},
        ContactCase{.name = "Mode1LaterTouchScoresWithoutCounting", .mode = 1, .target = "pin",
                    .before = touchedBefore, .score = 5, .popups = {"5"}},
        ContactCase{.name = "Mode1DtwOnlyScores", .mode = 1, .target = "dtw", .score = 5, .popups = {"5"}},
        // A fresh shot marble scores its current 0 and then 5 for the shot.
        ContactCase{.name = "Mode2FirstDtwHit", .mode = 2, .target = "dtw", .clrCond = 1, .score = 5,
                    .popups = {"0", "5"}},
        ContactCase{.name = "Mode2LaterDtwHitKeepsP", .mode = 2, .target = "dtw", .before = laterShot,
                    .clrCond = 1, .score = 10, .popups = {"5", "5"}},
        ContactCase{.name = "Mode2WaitingMarbleGetsNoShotPoints", .mode = 2, .target = "dtw",
                    .marbleTag = "marble", .clrCond = 1, .popups = {"0"}},
        ContactCase{.name = "Mode2PieceIsNotATarget", .mode = 2, .target = "pin"},
        // The spike is an enemy as well: the marble counts, scores and breaks.
        ContactCase{.name = "Mode4SpikeCountsThenBreaks", .mode = 4, .target = "spike", .clrCond = 1, .score = 10,
                    .popups = {"0", "10"}, .breaks = true},
        ContactCase{.name = "Mode4MarbleLikePieceDoesNotCount", .mode = 4, .target = "spike", .score = 10,
                    .popups = {"0", "10"}, .breaks = true, .marbleName = "marbleBlk"},
        ContactCase{.name = "Mode3HoleCounts", .mode = 3, .target = "holeCheck", .clrCond = 1, .score = 10,
                    .popups = {"10"}},
        ContactCase{.name = "Mode3HoleIgnoresMarbleLikePieces", .mode = 3, .target = "holeCheck",
                    .marbleName = "marbleBlk"},
        ContactCase{.name = "Mode11SixteenthHitCounts", .mode = 11, .target = "dtw", .before = pzon(15),
                    .clrCond = 1, .score = 5, .popups = {"5"}},
        ContactCase{.name = "Mode11FifteenthHitDoesNot", .mode = 11, .target = "dtw", .before = pzon(14),
                    .score = 5, .popups = {"5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A ground contact plays the contact sound at a fifth of its volume and does
// nothing else, even on a target of the mode; the same target untagged plays
// at full volume and counts.
struct VolumeCase {
  const char* name;
  const char* wallTag;
  bool veloVol;
  float speed;
  float vol;
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class ContactVolume : public ArenaWorld, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(ContactVolume, GroundIsAFifthAndNothingElse) {
  const VolumeCase& c = GetParam();
  gc->con_mode = 2;
  eng::GameObject* wall = place("boxfence", kTargetAt);
  ASSERT_NE(wall, nullptr);
  wall->setName("dtw");
  wall->setTag(c.wallTag);
  eng::GameObject* marble = shotMarble();
  ASSERT_NE(marble, nullptr);
  marble->setTag("ball");
  auto* rules = marble->getComponent<game::balls>();
  rules->veloVol = c.veloVol;
  roll(*marble, c.speed);
  EXPECT_NEAR(rules->vol, c.vol, 1e-3f);
  const bool ground = std::string(c.wallTag) == "ground";
  EXPECT_EQ(ec->clrCond, ground ? 0 : 1);
  EXPECT_EQ(ec->score, ground ? 0 : 5);
  const std::vector<std::string> popups = ground ? std::vector<std::string>{} : std::vector<std::string>{"0", "5"};
  EXPECT_EQ(popupTexts(), popups);
  EXPECT_FALSE(marble->destroyed());
  EXPECT_FALSE(wall->destroyed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactVolume,
    ::testing::Values(VolumeCase{"GroundFixedVolume", "ground", false, 2, 0.2f},
                      VolumeCase{"GroundBySpeed", "ground", true, 2, 0.2f * 2 * 0.2f},
                      VolumeCase{"GroundBySpeedCapped", "ground", true, 9, 0.2f},
                      VolumeCase{"WallFixedVolume", "Untagged", false, 2, 1},
                      VolumeCase{"WallBySpeed", "Untagged", true, 2, 0.2f * 2},
                      VolumeCase{"WallBySpeedCapped", "Untagged", true, 9, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
