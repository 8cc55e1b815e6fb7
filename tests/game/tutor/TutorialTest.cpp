/*
 * Checks the tutorial from its page buttons and booklet to the goal and the in-game guide panel.
 * The tests call the button and contact methods directly instead of going through clicks or
 * physics, then read which objects are active. Waits are counted in frames, 60 to a real second,
 * while game time runs at 1.5 during normal play. Frame counts just below and just above a limit
 * pin down when something happens.
 */
#include "TutorFixture.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "src/game/SceneAccess.h"
#include "src/progress/Destroyer_tutor.h"
#include "src/progress/lockTutorBt.h"
#include "src/progress/tutor.h"
#include "src/progress/tutorNextButton.h"

namespace tutortest {
namespace {

constexpr const char* kGuide = "Canvas/inGaUi/tutor";
constexpr int kFramesPerSecond = 60;

// The page list of a page-turner: the first page shown, the rest hidden.
struct PageTurnerSet {
  std::vector<eng::GameObject*> pages;
  eng::GameObject* button;
  game::tutorNextButton* turner;
};

class PageTurner : public TutorTest {
protected:
  PageTurnerSet make(std::initializer_list<const char*> names) {
    PageTurnerSet s;
    for (const char* name : names) {
      eng::GameObject* page = scene->createObject(name);
      // The list is still empty only on the first pass, so just the first page starts active.
      page->setActive(s.pages.empty());
      s.pages.push_back(page);
    }
    s.button = scene->createObject("next");
    s.turner = s.button->addComponent<game::tutorNextButton>();
    // The turner gets its own list in the same order, and a press moves through that order.
    for (eng::GameObject* p : s.pages) s.turner->tg.emplace_back(p);
    return s;
  }
  static std::vector<bool> visible(const PageTurnerSet& s) {
    std::vector<bool> v;
    for (eng::GameObject* p : s.pages) v.push_back(p->activeSelf());
    return v;
  }
};

TEST_F(PageTurner, EachPressShowsTheNextPageAndTheLastTakesTheButtonAway) {
  PageTurnerSet s = make({"A", "B", "C"});
  // Three pages take three presses. The first two turn to B and C; the third finds nothing after
  // C, leaves C showing and removes the button. The index n therefore ends at 2, the last page,
  // and not at 3.
  const std::vector<std::vector<bool>> afterPress{{false, true, false}, {false, false, true}, {false, false, true}};
  const std::vector<bool> buttonAfter{true, true, false};
  for (size_t i = 0; i < afterPress.size(); ++i) {
    s.turner->ttbt();
    EXPECT_EQ(visible(s), afterPress[i]) << "press " << i + 1;
    EXPECT_EQ(s.button->activeSelf(), buttonAfter[i]) << "press " << i + 1;
  }
  EXPECT_EQ(s.turner->n, 2);
}

TEST_F(PageTurner, AMissingNextPageEndsTheList) {
  PageTurnerSet s = make({"A", "B"});
  eng::destroy(s.pages[1]);
  // The destroyed page is gone after this frame, so the turner's entry for it no longer leads to
  // an object.
  frames(1);
  s.turner->ttbt();
  EXPECT_TRUE(s.pages[0]->activeSelf()) << "with nothing to turn to the page stays";
  EXPECT_FALSE(s.button->activeSelf());
  EXPECT_EQ(s.turner->n, 0);
}

class ChainedButtons : public TutorTest {
protected:
  eng::GameObject* set = nullptr;
  // Pages bt1..btN under "set", only `shownPage` active.
  void make(int pages, int shownPage) {
    set = scene->createObject("set");
    for (int k = 1; k <= pages; ++k) {
      // lockTutorBt is handed no list of pages; the bt names, their order and the shared parent
      // are all that link them.
      eng::GameObject* bt = scene->createObject("bt" + std::to_string(k), &set->transform());
      bt->addComponent<game::lockTutorBt>();
      bt->setActive(k == shownPage);
    }
  }
  // Also finds pages that are hidden, which the checks after a press depend on.
  eng::GameObject* page(int k) const { return set->child("bt" + std::to_string(k)); }
  void press(int k) const { page(k)->getComponent<game::lockTutorBt>()->btcl(); }
};

TEST_F(ChainedButtons, APressShowsTheNextPageInsteadOfItself) {
  make(6, 3);
  press(3);
  EXPECT_TRUE(page(4)->activeSelf());
  EXPECT_FALSE(page(3)->activeSelf());
  EXPECT_TRUE(set->activeSelf());
}

TEST_F(ChainedButtons, TheLastOfSixPagesClosesTheWholeSet) {
  make(6, 6);
  press(6);
  EXPECT_TRUE(page(1)->activeSelf()) << "the set opens at its first page next time";
  EXPECT_FALSE(page(6)->activeSelf());
  EXPECT_FALSE(set->activeSelf());
}

// There is no bt4 to go on to, so the press shows bt1 but neither hides bt3 nor closes the set.
// Two pages are then active at once, unlike at the end of a set of six.
TEST_F(ChainedButtons, AShorterSetReopensItsFirstPageWithoutClosing) {
  make(3, 3);
  press(3);
  EXPECT_TRUE(page(1)->activeSelf());
  EXPECT_TRUE(page(3)->activeSelf());
  EXPECT_TRUE(set->activeSelf());
}

TEST_F(ChainedButtons, TheShippedBookletWalksItsPagesAndGivesBackTheTitle) {
  gc().tutor();
  EXPECT_FALSE(shown("Canvas/title"));
  for (int k = 1; k <= 6; ++k) {
    ASSERT_TRUE(shown("Canvas/tutor/bt" + std::to_string(k))) << "page " << k;
    // This runs the page component alone. Another action on the same button, such as the one that
    // reopens the title, needs a call of its own.
    at("Canvas/tutor/bt" + std::to_string(k))->getComponent<game::lockTutorBt>()->btcl();
  }
  // The last page's button also brings the title back.
  game::scene::call(at("Canvas/tutor/bt6"), "buttonUrl", "open");
  EXPECT_FALSE(shown("Canvas/tutor"));
  EXPECT_TRUE(shown("Canvas/title"));
}

class Goal : public TutorTest {
protected:
  game::Destroyer_tutor* goal = nullptr;
  void SetUp() override {
    // The base setup must come first, because it loads the scene the goal is created in.
    TutorTest::SetUp();
    eng::GameObject* g = scene->createObject("goal");
    g->addComponent<eng::BoxCollider>()->setIsTrigger(true);
    goal = g->addComponent<game::Destroyer_tutor>();
  }
  // Plays the part of the physics step: a new body on the given layer is passed straight to the
  // trigger callback, so positions and overlap do not matter.
  void enter(int layer) {
    eng::GameObject* body = scene->createObject("body");
    body->setLayer(layer);
    goal->onTriggerEnter(*body->addComponent<eng::BoxCollider>());
  }
};

TEST_F(Goal, OnlyAMarbleLayerObjectEndsTheTutorial) {
  startPlaying();
  at(kGuide)->setActive(true);
  // None of these may equal kGoalLayer, since each entry must leave the success sign hidden.
  for (int layer : {0, 9, 13, 18}) {
    enter(layer);
    EXPECT_FALSE(shown(std::string(kGuide) + "/sagn")) << "layer " << layer;
  }
  // Shown beforehand so that its disappearance can be put down to the goal.
  at(std::string(kGuide) + "/tnd")->setActive(true);
  enter(game::Destroyer_tutor::kGoalLayer);
  EXPECT_TRUE(shown(std::string(kGuide) + "/sagn"));
  EXPECT_FALSE(shown(std::string(kGuide) + "/tnd"));

  // 122 frames: two seconds for the sign and two frames to spare.
  frames(2 * kFramesPerSecond + 2);
  EXPECT_FALSE(shown(kGuide)) << "after the success sign the panel goes";
  EXPECT_TRUE(shown("Canvas/inGaUi/clear")) << "and the stage counts as cleared";
}

TEST_F(Goal, WithoutThePanelTheGoalStillClearsTheStageOnce) {
  startPlaying();
  enter(game::Destroyer_tutor::kGoalLayer);
  // The second entry comes before any frame has run, when the first clear is still in progress.
  // Counting it too would move stgn past 1.
  enter(game::Destroyer_tutor::kGoalLayer);
  EXPECT_TRUE(shown("Canvas/inGaUi/clear"));
  frames(5 * kFramesPerSecond + 5);
  EXPECT_TRUE(shown("Canvas/title"));
  EXPECT_EQ(ec().stgn, 1) << "one clear, one step up";
}

TEST_F(TutorTest, TheRemovalDelayIsScaledOnceByTheSpeedAtCreation) {
  eng::GameObject* fx = scene->createObject("fx");
  fx->setActive(false);
  auto* d = fx->addComponent<game::Destroyer_tutor>();
  d->destroyOnAwake = true;
  // The first activation wakes the component, so destroyOnAwake has to be set before this.
  fx->setActive(true);
  EXPECT_FLOAT_EQ(d->awakeDestroyDelay, 0.75f);
  fx->setActive(false);
  fx->setActive(true);
  // Scaling again by 1.5 on the second showing would give 1.125.
  EXPECT_FLOAT_EQ(d->awakeDestroyDelay, 0.75f) << "scaled once, not at every showing";
  // The reference turns false once the object is destroyed, where a plain pointer would be left
  // dangling.
  eng::Ref<eng::GameObject> alive = fx;
  // 0.75 game seconds at 1.5 are half a second of frames.
  frames(kFramesPerSecond / 2 - 2);
  EXPECT_TRUE(alive);
  // The 28 frames so far make 0.7 game seconds. These four bring the total to 32 frames, or 0.8,
  // past the delay of 0.75.
  frames(4);
  EXPECT_FALSE(alive);
}

struct NamedContactCase {
  const char* name;
  bool trigger;
  const char* removerName;  // colname or Trigname
  const char* otherName;
  bool removed;
};

class NamedContact : public TutorTest, public ::testing::WithParamInterface<NamedContactCase> {};

TEST_P(NamedContact, OnlyTheNamedObjectRemovesIt) {
  const NamedContactCase& c = GetParam();
  eng::GameObject* self = scene->createObject("piece");
  // The conditional below yields the chosen field itself, so the assignment writes to that field
  // and the other keeps its default.
  auto* d = self->addComponent<game::Destroyer_tutor>();
  (c.trigger ? d->Trigname : d->colname) = c.removerName;
  eng::GameObject* other = scene->createObject(c.otherName);
  auto* collider = other->addComponent<eng::BoxCollider>();
  if (c.trigger) {
    d->onTriggerEnter(*collider);
  } else {
    // The collision is filled in by hand with just the other object and its collider.
    eng::Collision hit;
    hit.gameObject = other;
    hit.collider = collider;
    d->onCollisionEnter(hit);
  }
  // Taken before the frame, while the piece still exists; a removal asked for above is complete
  // once the frame has run.
  eng::Ref<eng::GameObject> alive = self;
  frames(1);
  EXPECT_EQ(!alive, c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedContact,
    ::testing::Values(NamedContactCase{"CollisionWithTheNamedObject", false, "rock", "rock", true},
                      NamedContactCase{"CollisionWithAnother", false, "rock", "stone", false},
                      NamedContactCase{"TriggerOfTheNamedObject", true, "rock", "rock", true},
                      NamedContactCase{"TriggerOfAnother", true, "rock", "stone", false},
                      NamedContactCase{"NoNameMatchesNothing", true, "", "", false}),
    [](const ::testing::TestParamInfo<NamedContactCase>& i) { return std::string(i.param.name); });

struct AncestorCase {
  const char* method;
  int hiddenLevel;
};

class HideAncestor : public TutorTest, public ::testing::WithParamInterface<AncestorCase> {};

TEST_P(HideAncestor, HidesExactlyThatAncestor) {
  std::vector<eng::GameObject*> chain{scene->createObject("level4")};
  // Each new object becomes a child of the current front and then takes its place there. The
  // vector ends up with level0, the innermost, at index 0 and the root level4 at index 4, so an
  // index equals its level.
  for (int level = 3; level >= 0; --level)
    chain.insert(chain.begin(), scene->createObject("level" + std::to_string(level), &chain.front()->transform()));
  auto* d = chain[0]->addComponent<game::Destroyer_tutor>();
  // The method is called by its name, and a name that is not found must fail here instead of
  // passing as nothing hidden.
  ASSERT_TRUE(game::scene::call(d, GetParam().method));
  // activeSelf reads an object's own flag, so hiding level4 does not make the levels below it look
  // hidden too.
  for (int level = 0; level <= 4; ++level)
    EXPECT_EQ(chain[static_cast<size_t>(level)]->activeSelf(), level != GetParam().hiddenLevel) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, HideAncestor,
                         ::testing::Values(AncestorCase{"disActive", 0}, AncestorCase{"disActive_parent", 1},
                                           AncestorCase{"disActive_parent_parent", 2},
                                           AncestorCase{"disActive_parent_parent_parent", 3},
                                           AncestorCase{"disActive_parent_parent_parent_parent", 4}),
                         [](const ::testing::TestParamInfo<AncestorCase>& i) { return std::string(i.param.method); });

class Guide : public TutorTest {
protected:
  std::string part(const char* name) const { return std::string(kGuide) + "/" + name; }
  game::tutor& guide() const { return *at(kGuide)->getComponent<game::tutor>(); }
};

TEST_F(Guide, TheNextButtonComesSevenRealSecondsAfterOpeningEvenWhenFrozen) {
  startPlaying();
  eng::Time::setTimeScale(0);
  at(kGuide)->setActive(true);
  EXPECT_TRUE(shown(part("howtp")));
  EXPECT_TRUE(shown(part("rr_car_tutor")));
  // After 419 frames the button must still be hidden, and after 421 it must show. With the time
  // scale at 0, a wait in game time would never end.
  frames(7 * kFramesPerSecond - 1);
  EXPECT_FALSE(shown(part("tutor_nextbt")));
  frames(2);
  EXPECT_TRUE(shown(part("tutor_nextbt")));
}

struct ReleaseCase {
  const char* name;
  bool projectRR;
  int marbles;
};

class ReleaseHint : public Guide, public ::testing::WithParamInterface<ReleaseCase> {};

// Follows the guide from page to page: seven seconds until the first next button, the drag hint,
// three more seconds until the button returns, then the release hint. About a second after that a
// launcher stage gets its marble. Each wait runs one frame over its limit.
TEST_P(ReleaseHint, NextLeadsThroughTheDragHintToTheReleaseHint) {
  startPlaying();
  gc().projectRR = GetParam().projectRR;
  at(kGuide)->setActive(true);
  frames(7 * kFramesPerSecond + 1);

  guide().nextPage();
  EXPECT_FALSE(shown(part("zio")));
  EXPECT_TRUE(shown(part("drg/Text")));
  EXPECT_FALSE(shown(part("tutor_nextbt")));
  frames(3 * kFramesPerSecond + 1);
  ASSERT_TRUE(shown(part("tutor_nextbt")));

  guide().nextPage();
  frames(1);
  EXPECT_FALSE(shown(part("drg")));
  EXPECT_FALSE(shown(part("tutor_nextbt")));
  EXPECT_TRUE(shown(part("tnd/Text")));
  frames(kFramesPerSecond + 1);
  int spawned = 0;
  // Only marbles within half a unit of (0, 2, 0) are counted, so one lying elsewhere under the
  // same parent does not disturb the result.
  for (eng::Transform* t : at("basic")->transform().children())
    if (t->gameObject().name() == "marble" && glm::distance(t->position(), eng::Vec3(0, 2, 0)) < 0.5f) ++spawned;
  EXPECT_EQ(spawned, GetParam().marbles) << "a launcher stage brings a marble to shoot, the ride none";
}

INSTANTIATE_TEST_SUITE_P(Profiles, ReleaseHint,
                         ::testing::Values(ReleaseCase{"Launcher", false, 1}, ReleaseCase{"Ride", true, 0}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& i) { return std::string(i.param.name); });

TEST_F(Guide, AReopenedPanelStartsAtItsFirstPage) {
  startPlaying();
  at(kGuide)->setActive(true);
  // Turning the page needs no waiting for the button. It leaves zio hidden and drg showing, so the
  // reopened panel has something to reset.
  guide().nextPage();
  at(kGuide)->setActive(false);
  at(kGuide)->setActive(true);
  EXPECT_TRUE(shown(part("zio")));
  EXPECT_FALSE(shown(part("drg")));
  EXPECT_FALSE(shown(part("tutor_nextbt")));
}

TEST_F(Guide, SkipSendsTheRideToJustBeforeTheEnd) {
  startPlaying();
  at(kGuide)->setActive(true);
  const eng::Vec3 end = scene->find("rr_endCheck")->transform().position();
  guide().tutbutton();
  EXPECT_FALSE(shown(kGuide));
  // The stop is 20 units short of the end along z: with the end at z 500 it would be 480. Car and
  // camera are both checked, because moving the car alone would leave the view behind.
  const eng::Vec3 expected{end.x, end.y, end.z - 20};
  EXPECT_LT(glm::distance(scene->find("rr_Car")->transform().position(), expected), 1e-3f);
  EXPECT_LT(glm::distance(scene->findWithTag("vcam_mode11")->transform().position(), expected), 1e-3f);
  EXPECT_FALSE(shown("Canvas/inGaUi/clear")) << "the ride, not the button, finishes the stage";
}

TEST_F(Guide, SkipWithoutARideClearsTheStage) {
  startPlaying();
  eng::destroy(scene->find("rr_endCheck"));
  // Lets the removal finish, so the skip button finds no end point and has to clear the stage
  // itself.
  frames(1);
  at(kGuide)->setActive(true);
  guide().tutbutton();
  EXPECT_FALSE(shown(kGuide));
  EXPECT_TRUE(shown("Canvas/inGaUi/clear"));
}

}  // namespace
}  // namespace tutortest
