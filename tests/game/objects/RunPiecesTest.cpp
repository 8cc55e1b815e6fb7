/*
 * Checks small scripted pieces of a run: placeholders that turn into named templates, gem boxes
 * that turn into runners, tube panels that pick a material, animators that start staggered, and a
 * crawling snake. Component fields are set before frames are stepped, and results are then read
 * from the scene, often by counting names under the object "basic". Where a random draw decides, a
 * test either sets a range of one or places many objects and accepts a band of counts.
 */
#include <vector>

#include "HazardFixture.h"
#include "engine/anim/Animator.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "src/game/Gcont.h"
#include "src/objects/Changer_kel.h"
#include "src/objects/SnakeMovement.h"
#include "src/objects/rr_cylinderMatChan.h"
#include "src/objects/rr_randomSttAni.h"
#include "src/objects/rr_waveSttAni.h"
#include "src/objects/swap.h"

namespace hazardtest {
namespace {

using game::Changer_kel;
using game::Gcont;

// Only direct children with exactly this name count, so "rr_GemBox" does not match
// "rr_GemBoxRunner". Objects already destroyed but still listed are skipped. The object "basic"
// must exist, as the result of find is used unchecked.
int countUnderBasic(const std::string& name) {
  int n = 0;
  for (eng::Transform* c : eng::find("basic")->transform().children())
    if (c->gameObject().name() == name && !c->gameObject().destroyed()) ++n;
  return n;
}

struct ChanceCase {
  int ranN;
  int difficulty;
  int want;
};

class DifficultyChance : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(DifficultyChance, ShiftsTheOneInNByDifficulty) {
  const ChanceCase c = GetParam();
  EXPECT_EQ(Changer_kel::chanceByDifficulty(c.ranN, c.difficulty), c.want) << c.ranN << " at " << c.difficulty;
}

// The rows sit on both sides of each step: at N 11, difficulty 22 takes two off (9), 21 and 10
// take one off (10), 9 and -5 change nothing, and -6 adds one (12). The last three hold the floor:
// 2 at 22 would come to 0 and 1 at 22 to -1, yet both give 1.
INSTANTIATE_TEST_SUITE_P(Cases, DifficultyChance,
                         ::testing::Values(ChanceCase{11, 22, 9}, ChanceCase{11, 21, 10}, ChanceCase{11, 10, 10},
                                           ChanceCase{11, 9, 11}, ChanceCase{11, -5, 11}, ChanceCase{11, -6, 12},
                                           ChanceCase{2, 22, 1}, ChanceCase{1, 22, 1}, ChanceCase{1, 10, 1}));

struct ChangerCase {
  const char* what;
  bool onlyChelMode;
  bool onlyTemaTopOk;
  bool challenge;
  int temaTopOk;
  std::string tgStr;
  bool replaced;
};

class ChangerReplaces : public HazardTest, public ::testing::WithParamInterface<ChangerCase> {};

TEST_P(ChangerReplaces, SwapsOnlyWhereTheModeAllows) {
  const ChangerCase c = GetParam();
  Gcont::instance()->chelMode = c.challenge;
  eng::playerPrefs().setInt("temaTopOk", c.temaTopOk);
  eng::GameObject* holder = place("placeholder", {1, 2, 30}, {0, 0, 90});
  auto* k = holder->addComponent<Changer_kel>();
  k->onlyChelMode = c.onlyChelMode;
  k->onlyTemaTopOk = c.onlyTemaTopOk;
  k->tgStr = c.tgStr;
  // A one-in-one draw, so only the mode rules decide.
  k->ranN = 1;
  // Outside the challenge this is the range that counts, so it has to be one as well.
  k->norRanN = 1;
  k->autoDifRanN = false;
  // The reference turns false once the object is gone, which the raw holder pointer could not
  // show.
  const eng::Ref<eng::GameObject> watched = holder;
  frames(2);
  EXPECT_EQ(!watched, c.replaced) << c.what;
  const int copies = countUnderBasic(c.tgStr + "(Clone)");
  EXPECT_EQ(copies, c.replaced ? 1 : 0) << c.what;
  if (c.replaced) {
    eng::GameObject* copy = eng::find("basic")->child(c.tgStr + "(Clone)");
    // The z of 30 and the 90 degree turn are the placeholder's own, so the copy must take over its
    // place and rotation.
    EXPECT_NEAR(copy->transform().position().z, 30.0f, 1e-4f);
    EXPECT_NEAR(copy->transform().eulerAngles().z, 90.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangerReplaces,
    ::testing::Values(ChangerCase{"challenge only, outside it", true, false, false, 1, "rr_spike", false},
                      ChangerCase{"challenge only, inside it", true, false, true, 0, "rr_spike", true},
                      ChangerCase{"waits for the unknown area", false, true, false, 0, "rr_spike", false},
                      ChangerCase{"unknown area reached", false, true, false, 1, "rr_spike", true},
                      ChangerCase{"plain", false, false, false, 0, "rr_spike", true},
                      ChangerCase{"no template named", false, false, false, 0, "", false},
                      ChangerCase{"missing template stays put", false, false, false, 0, "rr_noSuchThing", false}));

TEST_F(HazardTest, ChangerOutsideTheChallengeUsesTheNormalChance) {
  // norRanN 3: about a third of the placeholders change, whatever ranN said.
  constexpr int kPlaced = 600;
  std::vector<eng::Ref<eng::GameObject>> placed;
  for (int i = 0; i < kPlaced; ++i) {
    eng::GameObject* holder = place("placeholder", {0, 0, 0});
    auto* k = holder->addComponent<Changer_kel>();
    k->tgStr = "rr_spike";
    // If this value were used, all 600 placeholders would change and the upper limit below would
    // fail.
    k->ranN = 1;
    k->norRanN = 3;
    k->autoDifRanN = false;
    placed.emplace_back(holder);
  }
  frames(2);
  int changed = 0;
  for (const auto& r : placed) changed += r ? 0 : 1;
  // One in three of 600 gives 200 on average with a standard deviation of about 11.5, so 40 either
  // way leaves roughly three and a half deviations for chance.
  EXPECT_GT(changed, 160);
  EXPECT_LT(changed, 240);
}

struct TubeCase {
  bool challenge;
  const char* zone;
  size_t want;
};

class TubeMaterial : public HazardTest, public ::testing::WithParamInterface<TubeCase> {};

// The rule is checked twice: as a plain function, then on a spawned tube whose panel must really
// carry the material at that index.
TEST_P(TubeMaterial, PlainPanelsTakeTheZonesColourAndStripesKeepTheirs) {
  const TubeCase c = GetParam();
  EXPECT_EQ(game::rr_cylinderMatChan::materialIndex(c.challenge, c.zone), c.want) << c.zone;
  Gcont::instance()->chelMode = c.challenge;
  Gcont::instance()->temaN = c.zone;
  eng::GameObject* tube = spawn("rr_Cylinder", {0, 0, 600});
  ASSERT_NE(tube, nullptr);
  auto* chan = tube->getComponent<game::rr_cylinderMatChan>();
  ASSERT_NE(chan, nullptr);
  // The wanted index goes up to 2, so with fewer than three materials the lookup below would read
  // past the end.
  ASSERT_EQ(chan->mat.size(), 3u);
  frames(1);
  EXPECT_EQ(tube->child("panel1")->getComponent<eng::MeshRenderer>()->sharedMaterial(), chan->mat[c.want].get());
  const eng::Material* stripe = tube->child("panel0")->getComponent<eng::MeshRenderer>()->sharedMaterial();
  for (const auto& m : chan->mat) EXPECT_NE(stripe, m.get());
}

// The zone is compared as a whole string: "5" and "8" give material 1, while "58" and "5x" fall
// back to 0. In the challenge the zone has no say, so "5" gives 2 there.
INSTANTIATE_TEST_SUITE_P(Cases, TubeMaterial,
                         ::testing::Values(TubeCase{false, "", 0}, TubeCase{false, "0", 0}, TubeCase{false, "5", 1},
                                           TubeCase{false, "8", 1}, TubeCase{false, "58", 0},
                                           TubeCase{false, "5x", 0}, TubeCase{false, "3", 0},
                                           TubeCase{true, "999", 2}, TubeCase{true, "5", 2}));

TEST_F(HazardTest, AboutOneGemBoxInSwapRangeBecomesARunner) {
  constexpr int kBoxes = 1200;
  for (int i = 0; i < kBoxes; ++i) {
    eng::GameObject* box = spawn("rr_GemBox", {0, 0, 100.0f + i});
    box->setName("rr_GemBox");
    box->transform().setParent(&eng::find("basic")->transform());
  }
  frames(2);
  const int runners = countUnderBasic("rr_GemBoxRunner");
  // The band allows about 6 to 11 percent of the 1200 boxes, since the draw is random.
  EXPECT_GT(runners, 70);
  EXPECT_LT(runners, 135);
  // Boxes and runners must add up to the number placed, so a swap neither loses a box nor leaves
  // the old one beside its runner.
  EXPECT_EQ(countUnderBasic("rr_GemBox") + runners, kBoxes);
}

TEST_F(HazardTest, OnlyGemBoxesSwap) {
  for (const char* name : {"rr_GemBox", "rr_GemBox_r", "rr_GemBox(Clone)", "crate"}) {
    eng::GameObject* box = place(name, {0, 0, 70});
    box->transform().setParent(&eng::find("basic")->transform());
    // A range of one leaves only the name to decide: the first two names swap, the cloned name and
    // the crate stay.
    box->addComponent<game::swap>()->swapRange = 1;
  }
  frames(2);
  EXPECT_EQ(countUnderBasic("rr_GemBoxRunner"), 2);
  EXPECT_EQ(countUnderBasic("rr_GemBox"), 0);
  EXPECT_EQ(countUnderBasic("rr_GemBox_r"), 0);
  EXPECT_EQ(countUnderBasic("rr_GemBox(Clone)"), 1);
  EXPECT_EQ(countUnderBasic("crate"), 1);
}

// Builds a row of objects whose animators are switched off, then steps frames one at a time and
// notes when each animator comes on. Tests compare those frame numbers to check order and pauses.
class WaveStart : public HazardTest {
protected:
  struct Member {
    eng::GameObject* obj;
    // Stays at -1 until the animator is seen enabled; frames count from 1, so a negative value
    // means not started.
    int startedAt = -1;
  };
  std::vector<Member> members;

  // Members in hierarchy order at the given depths; the first one leads.
  void buildRow(const std::vector<float>& depths, float delay) {
    eng::GameObject* row = place("row", {0, 0, 0});
    for (size_t i = 0; i < depths.size(); ++i) {
      eng::GameObject* m = place("m" + std::to_string(i), {0, 0, depths[i]});
      m->transform().setParent(&row->transform());
      m->addComponent<eng::Animator>()->setEnabled(false);
      auto* w = m->addComponent<game::rr_waveSttAni>();
      w->waveAni = i == 0;
      w->delayTime = delay;
      members.push_back({m});
    }
  }
  // The count begins at 1 again on each call, so frame numbers from two calls cannot be compared.
  // Only the first frame on which a member is seen running is kept.
  void watch(int frameCount) {
    for (int f = 1; f <= frameCount; ++f) {
      frames(1);
      for (Member& m : members)
        if (m.startedAt < 0 && m.obj->getComponent<eng::Animator>()->enabled()) m.startedAt = f;
    }
  }
};

// Depth 0 holds members 1 and 4, depth 5 member 3, and depth 10 members 0 and 2. The leader is
// therefore in the farthest row and has to start the nearer rows before itself.
TEST_F(WaveStart, RowsStartNearestFirstAPauseApartAndOneMemberPerFrame) {
  buildRow({10, 0, 10, 5, 0}, 0.5f);
  // Real seconds: a frozen game still ripples.
  eng::Time::setTimeScale(0);
  watch(120);
  for (const Member& m : members) ASSERT_GT(m.startedAt, 0) << m.obj->name();
  // The nearest row: hierarchy order, consecutive frames.
  EXPECT_EQ(members[4].startedAt, members[1].startedAt + 1);
  // After a pause the row's next member follows within a frame, never before its leader.
  EXPECT_GE(members[2].startedAt, members[0].startedAt);
  EXPECT_LE(members[2].startedAt, members[0].startedAt + 1);
  // Next row half a second (30 frames) after the previous one.
  EXPECT_NEAR(members[3].startedAt - members[4].startedAt, 30, 1);
  EXPECT_NEAR(members[0].startedAt - members[3].startedAt, 30, 1);
  for (size_t i = 1; i < members.size(); ++i)
    EXPECT_FALSE(members[i].obj->getComponent<game::rr_waveSttAni>()->enabled());
}

TEST_F(WaveStart, OneRowStartsAMemberAFrameWithoutPause) {
  // A pause of 5 seconds is 300 frames, far beyond the 20 watched, so a pause between members
  // would leave the rest at -1 and fail the comparison.
  buildRow({4, 4, 4, 4}, 5);
  watch(20);
  for (size_t i = 1; i < members.size(); ++i) EXPECT_EQ(members[i].startedAt, members[i - 1].startedAt + 1);
}

TEST_F(WaveStart, WithoutALeaderNothingStarts) {
  buildRow({0, 5}, 0.1f);
  // Cleared before this test steps a frame, so no member acts as leader during the watch.
  members[0].obj->getComponent<game::rr_waveSttAni>()->waveAni = false;
  watch(60);
  for (const Member& m : members) EXPECT_LT(m.startedAt, 0);
}

TEST_F(HazardTest, ShippedWaveRowRipplesFromTheOuterBlocksIn) {
  eng::GameObject* row = spawn("rr_waveRow", {0, 0.5f, 200});
  ASSERT_NE(row, nullptr);
  frames(2);
  EXPECT_TRUE(row->child("m0")->getComponent<eng::Animator>()->enabled());
  EXPECT_FALSE(row->child("m2")->getComponent<eng::Animator>()->enabled());
  frames(60);
  for (const char* m : {"m0", "m1", "m2", "m3", "m4"})
    EXPECT_EQ(row->child(m)->getComponent<eng::Animator>()->currentStateName(), "bob") << m;
  EXPECT_TRUE(row->child("m2")->getComponent<eng::Animator>()->enabled());
}

TEST_F(HazardTest, RandomStartWaitsARealPauseWithinItsBounds) {
  std::vector<eng::GameObject*> objs;
  for (int i = 0; i < 40; ++i) {
    eng::GameObject* o = place("spinner", {0, 0, 0});
    o->addComponent<eng::Animator>()->setEnabled(false);
    auto* r = o->addComponent<game::rr_randomSttAni>();
    // Object 0 is the control: set up like the others but not asked to start.
    r->ranSttAni = i > 0;
    r->ranLimit = 1;
    objs.push_back(o);
  }
  eng::Time::setTimeScale(0);
  // At 60 frames a second, 17 frames are 0.283 s, just under the shortest pause of 0.3 s. The 45
  // that follow bring the total to 62 frames or 1.03 s, just past the limit of 1. Game time is
  // frozen, so only real time can end the pauses.
  frames(17);
  for (eng::GameObject* o : objs) EXPECT_FALSE(o->getComponent<eng::Animator>()->enabled()) << "before 0.3 s";
  frames(45);
  EXPECT_FALSE(objs[0]->getComponent<eng::Animator>()->enabled()) << "not asked to start";
  for (size_t i = 1; i < objs.size(); ++i) EXPECT_TRUE(objs[i]->getComponent<eng::Animator>()->enabled()) << i;
}

class SnakeTest : public HazardTest {
protected:
  game::SnakeMovement* snake = nullptr;
  eng::GameObject* head = nullptr;

  // No frame is stepped here, so a test can still change the snake before its body is built.
  void SetUp() override {
    HazardTest::SetUp();
    eng::GameObject* root = spawn("rr_snake", {0, 1, 300});
    ASSERT_NE(root, nullptr);
    snake = root->getComponent<game::SnakeMovement>();
    head = root->child("head");
  }
};

TEST_F(SnakeTest, GrowsItsBodyBehindTheHeadUnderTheStageRoot) {
  frames(1);
  ASSERT_EQ(snake->bodyParts.size(), static_cast<size_t>(snake->beginSize));
  EXPECT_EQ(snake->bodyParts[0].get(), &head->transform());
  EXPECT_EQ(snake->bas.get(), &eng::find("basic")->transform());
  for (size_t i = 1; i < snake->bodyParts.size(); ++i) {
    EXPECT_EQ(snake->bodyParts[i]->parent(), snake->bas.get());
    // The snake faces -z, so a part farther back has the larger z and the difference is positive.
    EXPECT_NEAR(snake->bodyParts[i]->position().z - snake->bodyParts[i - 1]->position().z, snake->addDistance, 0.1f);
  }
}

TEST_F(SnakeTest, HeadCrawlsForwardAndTheBodyFollows) {
  frames(1);
  const eng::Vec3 head0 = head->transform().position();
  const eng::Vec3 tail0 = snake->bodyParts.back()->position();
  frames(120);
  const eng::Vec3 head1 = head->transform().position();
  // Facing -z at speed 2 for two seconds.
  EXPECT_NEAR(head1.z - head0.z, -2 * snake->speed, 0.2f);
  EXPECT_NEAR(head1.x, head0.x, 1e-4f);
  const eng::Vec3 tail1 = snake->bodyParts.back()->position();
  EXPECT_LT(tail1.z, tail0.z);
  // Followers close in: the gap to the head shrinks from its start.
  EXPECT_LT(glm::distance(tail1, head1), glm::distance(tail0, head0));
}

TEST_F(SnakeTest, AStoppedSnakeHoldsItsBodyStill) {
  // Set before the first frame, so the head never moves; the comparison below is exact and allows
  // no drift.
  snake->speed = 0;
  frames(1);
  const eng::Vec3 tail0 = snake->bodyParts.back()->position();
  frames(60);
  EXPECT_EQ(snake->bodyParts.back()->position(), tail0);
}

}  // namespace
}  // namespace hazardtest
