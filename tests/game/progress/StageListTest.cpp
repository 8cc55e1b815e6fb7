/*
 * Checks a scrolling stage list from its first build to its reopening. SetUp makes a hidden panel
 * with an entry and a star as templates, and a test sets the top stage, the current stage and
 * saved stars, usually before open() shows the panel. The list then makes its entries, gives
 * reached stages their stars, and scrolls the current stage to the marker object. Tests call
 * mksts() to mark stars and stgnmdp() to re-enable entries and scroll, and reach single rows
 * through entry().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/game/PrefKeys.h"
#include "src/game/eventCon.h"
#include "src/progress/stgSlt.h"
#include "src/progress/stgsel.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

// A stage list of 31 entries laid out as the game scene does, over a store
// whose top stage the test sets before the list first shows.
class StageListTest : public uigame::UiGameTest {
protected:
  // Differs from white, so a star left as the template shows it can be told from one that was lit.
  static constexpr eng::Color kTemplateStar{1, 0.8f, 0.2f, 1};

  eng::GameObject* panel = nullptr;
  game::stgSlt* list = nullptr;
  game::eventCon* ec = nullptr;

  void SetUp() override {
    UiGameTest::SetUp();
    // The store is emptied before each test, since stars saved by one test would show up as lit in
    // the next.
    eng::playerPrefs().close();
    eng::playerPrefs().deleteAll();
    ec = scene.createObject("eventCon")->addComponent<game::eventCon>();
    panel = element("stgSlt", root, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    // The panel is hidden before the list is added, so the list does not start until the test has
    // set its values.
    panel->setActive(false);
    eng::GameObject* scroll = element("Scroll", panel, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-120, -380}});
    scroll->addComponent<eng::RectMask2D>();
    auto* view = scroll->addComponent<eng::ScrollRect>();
    eng::GameObject* content =
        element("stgSltContent", scroll, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 1000}});
    view->content = content->getComponent<eng::RectTransform>();
    element("mdpo", panel, {.position = {0, 160}, .size = {0, 0}});

    eng::GameObject* entry = element("stgEntry", panel, {.size = {620, 240}});
    entry->setActive(false);
    entry->addComponent<eng::Image>();
    entry->addComponent<game::stgsel>();
    entry->addComponent<eng::Button>();
    element("Text", entry, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}})->addComponent<eng::Text>();
    eng::GameObject* star = element("stgStar", panel, {.size = {30, 30}});
    star->setActive(false);
    star->addComponent<eng::Image>()->color = kTemplateStar;

    list = content->addComponent<game::stgSlt>();
    list->pref = entry;
    list->stars = star;
    list->allstg = 31;
  }

  void open() {
    panel->setActive(true);
    frames(4);
  }
  eng::GameObject* entry(int n) const { return list->entry(n); }
  int made() const { return list->transform().childCount(); }
  eng::Color star(int n, const char* which) const {
    return entry(n)->child(which)->getComponent<eng::Image>()->color;
  }
  static bool interactable(const eng::GameObject* e) { return e->getComponent<eng::Button>()->interactable; }
  float heightOf(int n) const {
    // Rows away from the view are inactive and not laid out; the list's own
    // placement says where they are.
    eng::GameObject* e = entry(n);
    // This leaves the row switched on, so checks of which rows are active belong before a call to
    // this helper.
    e->setActive(true);
    frames(1);
    return e->transform().position().y;
  }
  float markerHeight() const { return eng::find("mdpo")->transform().position().y; }
};

TEST_F(StageListTest, QuietBuildKeepsTheFirstStarAsTheTemplateShowsItAndLightsOnlyTwoOrThree) {
  ec->stgnTop = 20;
  for (const auto& [stage, stars] : {std::pair{5, 1}, {10, 2}, {15, 3}, {20, 7}})
    eng::playerPrefs().setInt(std::to_string(stage), stars);
  list->mksts();  // before the list ever started: it builds at once, without the grant
  ASSERT_TRUE(list->mkslt);
  EXPECT_FALSE(list->fstmkslt);
  // A missing key, not a zero, shows that the one-time grant did not run.
  EXPECT_EQ(eng::playerPrefs().lookup("calcuStar"), std::nullopt);
  EXPECT_EQ(eng::playerPrefs().getInt("5"), 1) << "the quiet build grants nothing";

  EXPECT_EQ(star(5, "1"), kTemplateStar);
  EXPECT_FLOAT_EQ(star(5, "2").a, game::stgSlt::kDimAlpha);
  EXPECT_EQ(star(10, "2"), eng::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(star(10, "3").a, game::stgSlt::kDimAlpha);
  EXPECT_EQ(star(15, "3"), eng::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(star(20, "2").a, game::stgSlt::kDimAlpha) << "a value above 3 lights nothing";
  EXPECT_EQ(entry(25)->child("1"), nullptr) << "beyond the top stage there is no row";

  // Showing the list later does not build it again.
  open();
  EXPECT_EQ(list->transform().childCount(), 31);
}

TEST_F(StageListTest, MarkingTheCurrentStageAddsARowUnderItsEntry) {
  ec->stgnTop = 30;
  ec->stgn = 12;
  open();
  ASSERT_EQ(entry(12)->child("1"), nullptr);
  eng::playerPrefs().setInt("12", 1);
  // The list is already built, so this call only adds the stars of the current stage, 12.
  list->mksts();
  EXPECT_EQ(star(12, "1"), kTemplateStar) << "a single star changes nothing";
  EXPECT_FLOAT_EQ(star(12, "2").a, game::stgSlt::kDimAlpha);

  ec->stgn = 14;
  eng::playerPrefs().setInt("14", 2);
  list->mksts();
  EXPECT_EQ(star(14, "1"), eng::Color(1, 1, 1, 1));
  EXPECT_EQ(star(14, "2"), eng::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(star(14, "3").a, game::stgSlt::kDimAlpha);
}

TEST_F(StageListTest, ReopeningEnablesNewlyReachedEntriesAndScrollsWithoutRebuilding) {
  ec->stgnTop = 3;
  open();
  EXPECT_FALSE(interactable(entry(8)));
  EXPECT_EQ(list->po, eng::Vec3(0, 0, 0)) << "at stage 0 the first build does not scroll";
  // Compared by address after the reopening, to show that the same row object is still in use.
  const eng::GameObject* first = entry(0);

  panel->setActive(false);
  ec->stgnTop = 9;
  ec->stgn = 9;
  panel->setActive(true);
  // This call brings the buttons up to the new top stage of 9, so entry 8 opens while 10 stays
  // shut, and moves the list to the current stage.
  list->stgnmdp();
  frames(3);
  EXPECT_EQ(entry(0), first);
  EXPECT_EQ(list->transform().childCount(), 31);
  EXPECT_TRUE(interactable(entry(8)));
  EXPECT_TRUE(interactable(entry(9)));
  EXPECT_FALSE(interactable(entry(10)));
  EXPECT_NEAR(heightOf(9), markerHeight(), 0.1f);
}

TEST_F(StageListTest, ACounterWithoutAnEntryLeavesTheListWhereItIs) {
  ec->stgnTop = 30;
  // Entries run from 0 to 30, so stage 40 has none to scroll to.
  ec->stgn = 40;
  open();
  const eng::Vec3 before = list->transform().position();
  list->stgnmdp();
  frames(2);
  EXPECT_EQ(list->transform().position(), before);
  EXPECT_EQ(list->po, eng::Vec3(0, 0, 0));
}

TEST_F(StageListTest, OnlyRowsNearTheViewAreActiveAndTheyFollowTheScroll) {
  list->allstg = 400;
  ec->stgnTop = 399;
  // The current stage is far from both ends, so rows 0 and 399 are well out of view.
  ec->stgn = 300;
  open();
  EXPECT_TRUE(entry(300)->activeSelf());
  EXPECT_FALSE(entry(0)->activeSelf());
  EXPECT_FALSE(entry(399)->activeSelf());
  EXPECT_EQ(entry(0)->getComponentInChildren<eng::Text>(true)->text, "0");
  EXPECT_NEAR(entry(300)->transform().position().y, markerHeight(), 0.1f);
}

// A long list makes the rows in view at once and the rest over the next
// frames; a row made late follows what the list was built with, not what
// changed since.
TEST_F(StageListTest, ALongListMakesItsRowsInViewFirstAndTheRestByTheRulesOfItsBuild) {
  list->allstg = 10000;
  ec->stgnTop = 5000;
  ec->stgn = 4000;
  eng::playerPrefs().setInt(game::prefs::kCalcuStar, 1);  // the one-time grant is behind us
  // Stage 4005 is saved before the build and 4010 after it, which is how the test tells when the
  // stars were read.
  eng::playerPrefs().setInt(game::prefs::stars(4005), 3);
  panel->setActive(true);
  frames(1);
  // With fewer than 1000 rows made, 4010 and 5005 cannot both belong to one block around row 4000,
  // so entry() has to supply rows that are still to come. The next check looks the child up by
  // name instead, to prove the build itself made it.
  ASSERT_LT(made(), 1000);
  EXPECT_TRUE(list->gameObject().child("4000")->activeSelf());

  eng::playerPrefs().setInt(game::prefs::stars(4010), 3);
  ec->stgnTop = 9000;
  EXPECT_EQ(star(4005, "3"), eng::Color(1, 1, 1, 1));
  EXPECT_NE(star(4010, "3"), eng::Color(1, 1, 1, 1)) << "read after the build";
  EXPECT_EQ(entry(5005)->child("1"), nullptr) << "beyond the top when built";
  EXPECT_FALSE(interactable(entry(5001)));
  list->stgnmdp();
  frames(2);
  EXPECT_TRUE(interactable(entry(5001))) << "made before the re-enable";
  EXPECT_TRUE(interactable(entry(8999))) << "made after it";
  EXPECT_FALSE(interactable(entry(9001)));

  frames(60);
  // The exact count shows that rows asked for early through entry() were not made a second time.
  EXPECT_EQ(made(), 10000);
  EXPECT_EQ(eng::find("stgSltContent/9999/Text")->getComponent<eng::Text>()->text, "9999");
  EXPECT_EQ(entry(4000), list->gameObject().child("4000"));
}

}  // namespace
