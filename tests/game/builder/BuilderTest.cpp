/*
 * Checks what a run of the stage builder leaves behind: objects under "basic", cameras, merged
 * meshes, car skin, snow, sky, and the errors it logs. Each test sets its inputs on the
 * controllers, the preferences or the date, calls build() with a stage of the fixture layout, and
 * then reads the scene directly. Inputs have to be set before build(), because the whole pass has
 * finished when it returns. Tests that hold a pointer to a destroyed object rely on no frame end
 * having come between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BuilderFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"

namespace buildertest {
namespace {

// Compares axis by axis with a tolerance of 0.001, since rotations and parent transforms leave
// rounding errors; the label tells which placement failed.
void expectNear(eng::Vec3 got, eng::Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

eng::Camera& mainCam() { return *eng::findWithTag("MainCamera")->getComponent<eng::Camera>(); }

TEST_F(BuilderTest, ElementNamesPickTheirKind) {
  build("1-0");
  EXPECT_EQ(builtNamed("ground"), 1) << "exactly \"ground\" is not decor";
  EXPECT_EQ(builtNamed("groundX"), 0);
  EXPECT_EQ(builtNamed("groundLong"), 1) << "skipped in the stage, built by the base";
  EXPECT_EQ(builtNamed("set_"), 0) << "\"set_\" alone is no group";
  EXPECT_EQ(builtNamed("set_a"), 1);
  EXPECT_EQ(builtNamed("dual"), 1) << "a template wins over the scene object of that name";
  expectNear(at("/dual")->transform().position(), {0, 0, 0}, "the scene object stays put");
  expectNear(at("mover")->transform().position(), {5, 6, 7}, "a scene object is moved");
  EXPECT_NEAR(at("mover")->transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(at("mover")->transform().parent(), nullptr) << "a moved scene object keeps its parent";
  EXPECT_EQ(gc().con_mbNum, 5);
  EXPECT_EQ(gc().con_mode, 1);
  EXPECT_EQ(gc().con_clrNum, 2);
}

// Attaching to a parent has to rewrite the local values so that the world ones survive. Because
// the group is turned, a block at world x 12 reads as 2 along the group's own z axis.
TEST_F(BuilderTest, ParentNameAttachesKeepingWorldPlacement) {
  build("1-0");
  eng::GameObject* group = basic().child("set_a");
  ASSERT_NE(group, nullptr);
  eng::GameObject* block = group->child("block");
  ASSERT_NE(block, nullptr) << "built under the group it names, \"(Clone)\" removed";
  expectNear(block->transform().position(), {12, 0, 0}, "world position");
  expectNear(block->transform().localPosition(), {0, 0, 2}, "local to the turned group");
  EXPECT_EQ(gc().go->name(), "groundLong") << "go: the last template object, the base's";
}

TEST_F(BuilderTest, RebuildRemovesTheOldStageAtOnce) {
  build("1-0");
  // The pointer stays usable after the second build because endFrame() is not called; the old
  // group is only marked as destroyed.
  eng::GameObject* old = basic().child("set_a");
  // Switched on by hand, so that finding it off afterwards shows that the rebuild itself turned it
  // off.
  at("Canvas/inGaUi")->setActive(true);
  build("1-0");
  EXPECT_TRUE(old->destroyed());
  EXPECT_EQ(old->name(), "set_a**") << "renamed so this build's look-ups miss it";
  EXPECT_EQ(builtNamed("set_a"), 1);
  EXPECT_NE(basic().child("set_a")->child("block"), nullptr) << "the new block found the new group";
  EXPECT_FALSE(at("Canvas/inGaUi")->activeSelf());
  EXPECT_TRUE(gc().title->activeSelf());
  EXPECT_FALSE(gc().rxmling);
}

TEST_F(BuilderTest, EmptyStageIdBuildsZeroZero) {
  build("");
  EXPECT_EQ(gc().tsn, "0-0");
  EXPECT_EQ(builtNamed("set_zero"), 1);
}

// One stage and zone setting with the base group expected from it; a null baseGroup means that
// none of the four may appear.
struct BaseCase {
  const char* tsn;
  int zoneN;
  const char* baseGroup;  // nullptr: no base pass
};

class BaseSelection : public BuilderTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(BaseSelection, ModeAndZonePickTheBase) {
  const BaseCase c = GetParam();
  ec().zoneN = c.zoneN;
  build(c.tsn);
  // All four groups are counted in each case, so a wrong base built in addition to the right one
  // fails too.
  for (const char* base : {"set_b11000", "set_b11001", "set_b12000", "set_b13000"})
    EXPECT_EQ(builtNamed(base), c.baseGroup && std::string(base) == c.baseGroup ? 1 : 0) << c.tsn << " " << base;
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseSelection,
                         ::testing::Values(BaseCase{"5-0", 0, "set_b11001"},   // mode 0
                                           BaseCase{"5-1", 0, "set_b11001"},   // mode -1
                                           BaseCase{"5-2", 0, "set_b12000"},   // mode 2
                                           BaseCase{"3-0", 0, "set_b13000"},   // mode 3
                                           BaseCase{"5-3", 0, nullptr},        // mode 5
                                           BaseCase{"5-4", 0, nullptr},        // mode 11
                                           BaseCase{"2-0", 4, "set_b11000"},   // zoneN below zones - 1
                                           BaseCase{"2-0", 5, nullptr}));      // zoneN at zones - 1

// A stage counter and top counter, with whether the base's camera placement should take effect.
struct CameraRuleCase {
  int stgN;
  int stgnTop;
  bool applied;
};

class BaseCameraRule : public BuilderTest, public ::testing::WithParamInterface<CameraRuleCase> {};

TEST_P(BaseCameraRule, CountersSkipTheBaseCamera) {
  const CameraRuleCase c = GetParam();
  ec().stgnTop = c.stgnTop;
  eng::GameObject* cam = at("MainCamera");
  // A position that neither the stage nor the base is expected to give, so an untouched camera can
  // be told from one the base moved to (0, 3, -9).
  cam->transform().setPosition({7, 7, 7});
  build("2-0", c.stgN);
  expectNear(cam->transform().position(), c.applied ? eng::Vec3{0, 3, -9} : eng::Vec3{7, 7, 7}, "main camera");
  // The static rule is asked with the same counters, so it and the build's actual behaviour cannot
  // drift apart unnoticed.
  EXPECT_EQ(game::StageBuilder::skipsBaseCamera(c.stgN, c.stgnTop), !c.applied);
}

// Counter 115 shows that the top counter matters: with 120 the base camera is skipped and the
// camera stays at (7, 7, 7), with 114 it is applied. Counter 110 with a top of 110 covers
// equality.
INSTANTIATE_TEST_SUITE_P(Cases, BaseCameraRule,
                         ::testing::Values(CameraRuleCase{112, 200, true}, CameraRuleCase{113, 0, false},
                                           CameraRuleCase{115, 120, false}, CameraRuleCase{115, 114, true},
                                           CameraRuleCase{33, 0, false}, CameraRuleCase{60, 0, false},
                                           CameraRuleCase{100, 0, false}, CameraRuleCase{110, 110, false},
                                           CameraRuleCase{111, 200, true}));

TEST_F(BuilderTest, ZoneTableOverridesTheStageCamera) {
  build("4-0");
  expectNear(at("MainCamera")->transform().position(), {-10.33f, 10.45f, 6.89f}, "zone 4 placement");
  EXPECT_FALSE(mainCam().orthographic);
  EXPECT_FLOAT_EQ(mainCam().fieldOfView, 50);
  const eng::Vec3 e = at("MainCamera")->transform().eulerAngles();
  // Angles are compared in the range 0 to 360, so a turn of -239.6 degrees is expected as 120.4.
  EXPECT_NEAR(e.y, 360 - 239.6f, 1e-2f);
  const eng::Vec3 input = at("inputCamera")->transform().eulerAngles();
  EXPECT_NEAR(input.x, 90, 1e-2f);
  EXPECT_NEAR(input.y, e.y, 1e-2f) << "the input camera looks down along the main camera's yaw";
  expectNear(ec().mainCampo, {-10.33f, 10.45f, 6.89f}, "home of the main camera");
}

// zoneN is left alone here, so the base pass runs after the stage's own elements and its camera
// has the last word. The next test builds the same stage without a base and sees the stage's
// orthographic camera instead.
TEST_F(BuilderTest, BaseCameraMovesAgainAndOrthoAbsentMeansPerspective82) {
  build("4-1");
  expectNear(at("MainCamera")->transform().position(), {0, 3, -9}, "the base placed it after the zone table");
  EXPECT_FALSE(mainCam().orthographic);
  EXPECT_FLOAT_EQ(mainCam().fieldOfView, 82);
}

TEST_F(BuilderTest, OrthoTextMakesAnOrthographicCamera) {
  ec().zoneN = 5;  // no base pass, so the stage's own element stays
  build("4-1");
  EXPECT_TRUE(mainCam().orthographic);
  EXPECT_FLOAT_EQ(mainCam().orthographicSize, 7);
}

// Merging is checked in two steps: before the frame ends the destroyed group still hangs under the
// holder and must be filtered out, and after endFrame() the plain child count must be 2.
TEST_F(BuilderTest, MergeGroupBecomesOneObjectPerMaterialAtItsCountedChild) {
  build("6-0");
  eng::GameObject* holder = basic().child("set_holder");
  ASSERT_NE(holder, nullptr);
  std::vector<eng::GameObject*> merged;
  for (eng::Transform* ch : holder->transform().children())
    if (!ch->gameObject().destroyed()) merged.push_back(&ch->gameObject());
  ASSERT_EQ(merged.size(), 2u) << "one per material, the group itself gone";
  EXPECT_EQ(game::Gcont::childcount, 0);

  const char* materials[] = {"block_meadow", "block_ice"};
  // Bounds along x for each material. For cubes one unit wide, 0.5 to 3.5 fits meadow blocks
  // centred at 1 and 3, and 1.5 to 2.5 fits a single ice block at 2, so each mesh holds only its
  // own material's blocks.
  const float minX[] = {0.5f, 1.5f}, maxX[] = {3.5f, 2.5f};
  for (size_t i = 0; i < merged.size(); ++i) {
    eng::GameObject* m = merged[i];
    EXPECT_EQ(m->name(), "set_Mx");
    EXPECT_EQ(m->getComponent<eng::MeshRenderer>()->sharedMaterial()->assetName(), materials[i]);
    ASSERT_NE(m->getComponent<eng::MeshCollider>(), nullptr);
    const auto mesh = m->getComponent<eng::MeshFilter>()->meshData();
    // Collider and filter must share the very same mesh object, so what is hit matches what is
    // drawn.
    EXPECT_EQ(m->getComponent<eng::MeshCollider>()->mesh(), mesh);
    EXPECT_LE(mesh->subMeshes.size(), 1u) << "one sub-mesh";
    // Starting beyond any real coordinate makes the first vertex set all three bounds. A mesh
    // without vertices would keep these values and fail the checks below.
    float lo = 1e9f, hi = -1e9f, zLo = 1e9f;
    for (const glm::vec3& p : mesh->positions) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
      zLo = std::min(zLo, p.z);
    }
    EXPECT_NEAR(lo, minX[i], 1e-4f) << "world-space vertices";
    EXPECT_NEAR(hi, maxX[i], 1e-4f);
    EXPECT_NEAR(zLo, 4.5f, 1e-4f);
    expectNear(m->transform().position(), {0, 0, 0}, "merged objects stay at the origin");
  }
  endFrame();
  EXPECT_EQ(holder->transform().childCount(), 2) << "the group went with its members";
}

// The group never reaches its expected number of children, so it stays unmerged with both members,
// and the static count stays at 2 instead of returning to 0.
TEST_F(BuilderTest, UnfinishedMergeGroupCarriesItsCountOver) {
  build("6-1");
  EXPECT_EQ(game::Gcont::childcount, 2);
  EXPECT_NE(basic().child("set_My"), nullptr);
  EXPECT_EQ(basic().child("set_My")->transform().childCount(), 2);
}

TEST_F(BuilderTest, CollectorGathersMsAndMergesIntoBasicInMode3) {
  build("3-0");
  // The collector is destroyed but still readable before the frame ends; the "mss" counted next is
  // a different, live object under basic.
  EXPECT_TRUE(gc().mss->destroyed());
  ASSERT_EQ(builtNamed("mss"), 1) << "the collector's pieces now lie under basic";
  EXPECT_NE(basic().child("mss")->getComponent<eng::MeshCollider>(), nullptr);
}

TEST_F(BuilderTest, MalformedElementsAreReportedOnceAndSkipped) {
  // The capture must exist before the build, as it is the source of the lines examined below.
  eng::log::LogCapture log;
  build("7-0");
  std::vector<std::string> errors;
  for (const std::string& l : log.lines())
    if (l.find("stage build:") != std::string::npos) errors.push_back(l);
  ASSERT_EQ(errors.size(), 4u);
  // Expected reports in the order they are logged, each naming the element's position and tag and
  // the field at fault.
  const char* want[][2] = {{"element 3 \"block\"", "field \"ry\""},
                           {"element 5 \"block\"", "field \"sy\""},
                           {"element 6 \"block\"", "field \"parentName\""},
                           {"element 7 \"block\"", "field \"y\""}};
  for (size_t i = 0; i < errors.size(); ++i) {
    EXPECT_NE(errors[i].find("s7-0"), std::string::npos) << errors[i];
    EXPECT_NE(errors[i].find(want[i][0]), std::string::npos) << errors[i];
    EXPECT_NE(errors[i].find(want[i][1]), std::string::npos) << errors[i];
  }
  EXPECT_EQ(builtNamed("block"), 2) << "the well-formed elements around them are built";
}

// A stored skin name with its expected outcome: whether the default rider survives, the skin is
// added, and the car is built at all.
struct SkinCase {
  const char* skin;
  bool riderKept;
  bool skinBuilt;
  bool carBuilt;
};

class CarSkin : public BuilderTest, public ::testing::WithParamInterface<SkinCase> {};

// An empty name and "rr_car_basic" both leave the rider in place. "mb_test" removes it and hangs
// the skin template under the car. "mb_missing" has no template, so there is no car to examine and
// the test ends after checking the report.
TEST_P(CarSkin, ChosenSkinRidesTheCar) {
  const SkinCase c = GetParam();
  eng::playerPrefs().setString("marbleN", c.skin);
  eng::log::LogCapture log;
  build("8-0");
  eng::GameObject* car = basic().child("rr_Car");
  ASSERT_EQ(car != nullptr, c.carBuilt);
  if (!car) {
    EXPECT_TRUE(log.contains("field \"marbleN\"")) << "a missing skin template is reported";
    return;
  }
  EXPECT_EQ(!car->child("rider")->destroyed(), c.riderKept);
  EXPECT_EQ(car->child("mb_test") != nullptr, c.skinBuilt);
  // The fixture's car template starts with its animator disabled, so an enabled one is the build's
  // doing.
  EXPECT_TRUE(car->getComponent<eng::Animator>()->enabled()) << "the title shows the car's animation";
}

INSTANTIATE_TEST_SUITE_P(Cases, CarSkin,
                         ::testing::Values(SkinCase{"", true, false, true}, SkinCase{"rr_car_basic", true, false, true},
                                           SkinCase{"mb_test", false, true, true},
                                           SkinCase{"mb_missing", false, false, false}));

struct SnowCase {
  game::StageBuilder::Date date;
  bool snowNow;
  bool active;
};

class Snow : public BuilderTest, public ::testing::WithParamInterface<SnowCase> {};

TEST_P(Snow, SeasonDecidesTheSnow) {
  const SnowCase c = GetParam();
  today = c.date;
  gc().snowNow = c.snowNow;
  eng::GameObject* snow = at("weather")->child("ETF_Snowfall");
  // Starts in the opposite state, so that the build has to switch the snow in either direction and
  // cannot pass by leaving it alone.
  snow->setActive(!c.active);
  build("2-0");
  EXPECT_EQ(snow->activeSelf(), c.active);
  EXPECT_EQ(snow->getComponent<eng::ParticleSystem>()->isPlaying(), c.active);
}

INSTANTIATE_TEST_SUITE_P(Cases, Snow,
                         ::testing::Values(SnowCase{{2026, 12, 24}, false, true}, SnowCase{{2026, 12, 25}, false, true},
                                           SnowCase{{2026, 6, 15}, false, false}));

// Christmas always snows and summer never; a winter day leaves it to a 1-in-3 draw.
TEST_F(BuilderTest, OverManySeedsOnlyAWinterDayLeavesTheSnowToChance) {
  struct Case {
    game::StageBuilder::Date day;
    // Inclusive bounds on how many of the 30 builds may snow. A 1-in-3 draw averages 10, so 4 to
    // 18 leaves wide room while still ruling out "never" and "always".
    int fewest, most;
  };
  constexpr int kSeeds = 30;
  for (const Case c : {Case{{2026, 12, 24}, kSeeds, kSeeds}, Case{{2027, 1, 10}, 4, 18}, Case{{2027, 2, 28}, 4, 18},
                       Case{{2027, 6, 15}, 0, 0}}) {
    today = c.day;
    int snowed = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Reseeding before each build makes the draw depend on the seed alone, so the total is the
      // same on every run.
      eng::Random::global().reseed(static_cast<uint64_t>(seed));
      build("2-0");
      // Clears the replaced stage each time; otherwise destroyed objects would pile up over the
      // 120 builds of this test.
      endFrame();
      snowed += at("weather")->child("ETF_Snowfall")->getComponent<eng::ParticleSystem>()->isPlaying() ? 1 : 0;
    }
    EXPECT_GE(snowed, c.fewest) << eng::Calendar::format(c.day);
    EXPECT_LE(snowed, c.most) << eng::Calendar::format(c.day);
  }
}

// Both builds use counter 42, so the switch from "∞" to "42" comes from the stage id and not from
// the counter. The second build also proves that the night sky and its flag do not stick.
TEST_F(BuilderTest, ChallengeZoneShowsInfinityAndTheNightSkyThenDayReturns) {
  build("999-0", 42);
  EXPECT_EQ(eng::RenderSettings::skybox(), skies[1]);
  // The sky tint and the fog must both take this colour. The night material is read through
  // "_SkyTint", while the day material uses "_Tint".
  const eng::Color night{0.22f, 0.27f, 0.57f};
  EXPECT_TRUE(approxEqual(skies[1]->getColor("_SkyTint"), night));
  EXPECT_TRUE(approxEqual(eng::RenderSettings::fogColor(), night));
  EXPECT_EQ(at("warpUi/n")->getComponent<eng::Text>()->text, "∞");
  EXPECT_TRUE(at("warpUi/n/wBlur")->activeSelf());
  EXPECT_TRUE(gc().chelMode);
  EXPECT_TRUE(gc().chanSkybx);

  build("2-0", 42);
  EXPECT_EQ(eng::RenderSettings::skybox(), skies[0]);
  EXPECT_TRUE(approxEqual(skies[0]->getColor("_Tint"), eng::Color(0.921f, 0.757f, 0.636f)));
  EXPECT_EQ(at("warpUi/n")->getComponent<eng::Text>()->text, "42");
  EXPECT_FALSE(gc().chanSkybx);
}

TEST_F(BuilderTest, DateTextOfTheControllerIsRead) {
  EXPECT_EQ(game::StageBuilder::parseDate("2026-12-24")->day, 24);
  EXPECT_EQ(game::StageBuilder::parseDate("2026-12-24")->month, 12);
  // One fault each: no text, a month above 12, a two-digit year, wrong separators and a day that
  // is not a number.
  for (const char* bad : {"", "2026-13-01", "26-12-24", "2026/12/24", "2026-12-xx"})
    EXPECT_FALSE(game::StageBuilder::parseDate(bad)) << bad;
}

}  // namespace
}  // namespace buildertest
