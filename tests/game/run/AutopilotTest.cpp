// The course always leaves a way through: a player who steers only with the
// touch pad, sees what lies ahead and never turns invincible drives zone 1's
// run stages, one per seed, through the stage's own course and the stretch
// the first loader cuts from seven zones, into the second loader's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Autopilot.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/GameScenes.h"
#include "src/game/PrefKeys.h"
#include "tests/game/GameRuntime.h"

namespace runbot {
namespace {

// Zone 1's run stages: its stage 5 is the forest boss's arena.
constexpr int kRunStages[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// Past the second loader (z 1080), where its stretch meets the first one's end.
constexpr float kGoalZ = 1200.0f;
// Twice what the car needs at its base speed, for the slow-downs of blocks it clips.
constexpr int kFrameBudget = 12000;

// Drives `stage` of the layout `layout` (the shipped one when empty) until the car passes `goalZ`.
RunOutcome drive(int seed, const std::string& stage, const std::string& layout, float goalZ) {
  gametest::resetGameRuntime();
  eng::HostOptions options;
  options.headless = true;
  options.seed = static_cast<uint64_t>(seed);
  // ctest runs cases side by side, each in its own process: keep their folders apart.
  options.dataDir = std::filesystem::path(::testing::TempDir()) /
                    ("glintrun_autopilot_" + std::to_string(seed) + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(options.dataDir);
  eng::AppHost host(options);
  host.openData();
  eng::playerPrefs().setString(game::prefs::kTemaStgN, stage);
  // A player some way into the game: each gem is one step towards invincibility, not two.
  eng::playerPrefs().setInt(game::prefs::kStgnTop, 40);
  eng::GameScenes scenes("run", layout);
  RunOutcome outcome;
  if (!host.start()) {
    outcome.ending = "the headless host did not start";
    return outcome;
  }
  auto pilot = std::make_unique<Autopilot>(goalZ, kFrameBudget);
  const Autopilot& watch = *pilot;
  host.setDriver(std::move(pilot));
  host.run([&] { scenes.loadFirst(); });
  outcome = watch.outcome();
  outcome.ending += " on stage " + stage;
  eng::SceneManager::shutdown();
  std::filesystem::remove_all(options.dataDir);
  return outcome;
}

class AutopilotRun : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotRun, SteersPastEveryHazardWithoutInvincibility) {
  const int seed = GetParam();
  const int stage = kRunStages[static_cast<size_t>(seed - 1) % std::size(kRunStages)];
  const RunOutcome o = drive(seed, "1-" + std::to_string(stage), "", kGoalZ);
  EXPECT_TRUE(o.survived) << o.ending << " (car at z " << o.carZ << " after " << o.frames << " frames)";
  EXPECT_FALSE(o.everInvincible) << o.ending;
  // A short stage may clear at its end marker first; every other run passes both loaders.
  if (o.survived && o.carZ >= kGoalZ) {
    EXPECT_GE(o.loadersPassed, 2) << o.ending;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutopilotRun, ::testing::Range(1, 21));

// A run stage of its own: the run's frame, and spikes round the tube 60 units
// ahead at every 10 degrees except those in `gap`.
std::string ringStage(const std::vector<int>& gap) {
  auto element = [](const std::string& name, eng::Vec3 p, float rx, float rz, const std::string& extra = "") {
    return fmt::format("<{0}><x>{1}</x><y>{2}</y><z>{3}</z><rx>{4}</rx><ry>0</ry><rz>{5}</rz>{6}</{0}>", name, p.x, p.y,
                       p.z, rx, rz, extra);
  };
  std::string s = element("Gcont", {0, 0, -1000}, 0, 0, "<mbNum>999</mbNum><mode>1</mode><clrNum>1</clrNum>");
  s += element("rr_Car", {0, 6, 0}, 0, 0) + element("rr_Cylinder", {0, 0, 0}, 0, 0);
  s += element("vcamFollow_rr", {0, 3.5f, -7}, 12, 0) + element("destroyer", {0, 6, -80}, 0, 0);
  s += element("rr_cModeLoader.0", {0, 6, 540}, 0, 0) + element("rr_endCheck", {0, 6, 800}, 0, 0);
  for (int a = 0; a < 360; a += 10) {
    if (std::find(gap.begin(), gap.end(), a) != gap.end()) continue;
    const float r = 6.0f - 0.6f;
    const float rad = glm::radians(static_cast<float>(a));
    s += element("rr_spike", {r * std::sin(rad), 6.0f - r * std::cos(rad), 60}, 0, static_cast<float>(a));
  }
  const std::string camera =
      element("MainCamera", {0, 3, -7}, 12, 0, "<ortho>False</ortho><foview>60</foview>");
  return "<objectPosi><s1-0>" + s + "</s1-0><s11000>" + camera + "</s11000></objectPosi>";
}

struct RingCase {
  const char* what;
  std::vector<int> gap;  // angles left without a spike
  bool passes;
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.what; }

class AutopilotRing : public ::testing::TestWithParam<RingCase> {};

// The pilot is no lucky straight line: it finds a single way through on the
// far side of the tube, and a closed ring breaks its marble.
TEST_P(AutopilotRing, FindsTheOneWayThroughOrBreaksWhereThereIsNone) {
  const RingCase& c = GetParam();
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("glintrun_autopilot_ring_" + std::to_string(::getpid()) + ".xml");
  std::ofstream(file) << ringStage(c.gap);
  const RunOutcome o = drive(1, "1-0", file.string(), 100);
  EXPECT_EQ(o.survived, c.passes) << o.ending << " (car at z " << o.carZ << ")";
  if (!c.passes) {
    EXPECT_NE(o.ending.find("the marble broke: rr_spike"), std::string::npos) << o.ending;
  }
  EXPECT_FALSE(o.everInvincible);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Rings, AutopilotRing,
                         ::testing::Values(RingCase{"a way through opposite the start", {170, 180, 190}, true},
                                           RingCase{"a narrow way through just off the start", {30, 40}, true},
                                           RingCase{"a closed ring", {}, false}));

}  // namespace
}  // namespace runbot
