// Which element takes a press, where the release goes and when a click counts.
#include "tests/engine/ui/UiFixture.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using eng::Vec2;

// Two buttons side by side on "Canvas", a third over the right half of A and
// the left half of B, added later (so on top).
class RoutingTest : public UiTest {
public:
  // Positions are in screen pixels, y upwards, on the 1080 x 1920 screen whose centre is (540,
  // 960). A is centred at 540 - 240 = 300 and spans x 100 to 500, B is centred at 780 and spans
  // 580 to 980, and both span y 860 to 1060. kOutside at y 200 lies far below them. Everything
  // here is public because the case lambdas work on the fixture from outside the class.
  static constexpr Vec2 kA{300, 960}, kB{780, 960}, kOverlap{480, 960}, kOutside{540, 200};

  void SetUp() override {
    UiTest::SetUp();
    root = canvas("Canvas");
    log = scene.createObject("log")->addComponent<Recorder>();
    a = button("A", root, {.position = {-240, 0}, .size = {400, 200}}, log->gameObject());
    b = button("B", root, {.position = {240, 0}, .size = {400, 200}}, log->gameObject());
    // Each button's one bound call is redirected to the recorder with the button's own name, so
    // the log tells which button clicked: A leaves "say:A". A button left as the fixture makes it
    // logs a plain "hit", which the mask test relies on.
    a->onClick.calls[0].args = eng::Json::array({"A"});
    a->onClick.calls[0].method = "Recorder.say";
    b->onClick.calls[0].args = eng::Json::array({"B"});
    b->onClick.calls[0].method = "Recorder.say";
  }
  // Spans x 420 to 540, so it shares the strip from 420 to 500 with A, and kOverlap at 480 lies
  // inside both. kA at 300 stays uncovered, so a test can add Top and still press A alone.
  eng::Button* addTop() {
    eng::Button* top = button("Top", root, {.position = {-60, 0}, .size = {120, 200}}, log->gameObject());
    top->onClick.calls[0].args = eng::Json::array({"Top"});
    top->onClick.calls[0].method = "Recorder.say";
    return top;
  }
  void click(Vec2 down, Vec2 up) {
    pressAt(down);
    // A move is sent only when the two points differ, so a plain click is a press and a release
    // with nothing in between.
    if (up != down) moveTo(up);
    releaseAt(up);
  }

  // Filled by SetUp for each test; a case's arrange step may use them because it runs after SetUp.
  eng::GameObject* root = nullptr;
  Recorder* log = nullptr;
  eng::Button* a = nullptr;
  eng::Button* b = nullptr;
};

// Adds a group with all three switches spelled out. The last two are independent: interactable off
// with blocks on swallows the press, while blocks off lets it reach what lies below.
void groupOn(eng::GameObject& go, float alpha, bool interactable, bool blocks) {
  auto* g = go.addComponent<eng::CanvasGroup>();
  g->alpha = alpha;
  g->interactable = interactable;
  g->blocksRaycasts = blocks;
}

// One row of the click table. arrange may be null when the two plain buttons are enough, and empty
// calls means that no click may be counted.
struct ClickCase {
  const char* name;
  std::function<void(RoutingTest&)> arrange;
  Vec2 down, up;
  std::vector<std::string> calls;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// RoutingTest is already a test fixture, so only the parameter interface is mixed in;
// TestWithParam would bring in a second ::testing::Test base.
class ClickRules : public RoutingTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRules, CallsTheBoundMethods) {
  const ClickCase& c = GetParam();
  // The check is needed because calling an empty std::function throws std::bad_function_call.
  if (c.arrange) c.arrange(*this);
  click(c.down, c.up);
  EXPECT_EQ(log->calls, c.calls);
}

// The move in SmallMoveStillClicks ends at (330, 965), still inside A, so press and release share
// a button. The overlap cases all press at 480, where Top lies over A: "say:Top" means Top took
// it, "say:A" means it fell through, and an empty log means it was absorbed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickRules,
    ::testing::Values(
        ClickCase{"PressAndReleaseOnA", nullptr, RoutingTest::kA, RoutingTest::kA, {"say:A"}},
        ClickCase{"PressOnAReleaseOnB", nullptr, RoutingTest::kA, RoutingTest::kB, {}},
        ClickCase{"PressOnAReleaseOutside", nullptr, RoutingTest::kA, RoutingTest::kOutside, {}},
        ClickCase{"PressOutsideReleaseOnA", nullptr, RoutingTest::kOutside, RoutingTest::kA, {}},
        ClickCase{"SmallMoveStillClicks", nullptr, RoutingTest::kA, RoutingTest::kA + Vec2(30, 5), {"say:A"}},
        ClickCase{"TopmostTakesTheOverlap", [](RoutingTest& t) { t.addTop(); },
                  RoutingTest::kOverlap, RoutingTest::kOverlap, {"say:Top"}},
        ClickCase{"GroupNotBlockingLetsItThrough",
                  [](RoutingTest& t) { groupOn(t.addTop()->gameObject(), 1, true, false); },
                  RoutingTest::kOverlap, RoutingTest::kOverlap, {"say:A"}},
        ClickCase{"NonRaycastImageLetsItThrough",
                  [](RoutingTest& t) {
                    // Only the image stops taking the pointer; the button on the same object stays
                    // enabled and interactable, so this shows that a button is reached through its
                    // image.
                    t.addTop()->getComponent<eng::Image>()->raycastTarget = false;
                  },
                  RoutingTest::kOverlap, RoutingTest::kOverlap, {"say:A"}},
        ClickCase{"NonInteractableButton",
                  [](RoutingTest& t) { t.a->interactable = false; },
                  RoutingTest::kA, RoutingTest::kA, {}},
        ClickCase{"NonInteractableGroupAbsorbsWithoutClicking",
                  [](RoutingTest& t) { groupOn(t.addTop()->gameObject(), 1, false, true); },
                  RoutingTest::kOverlap, RoutingTest::kOverlap, {}},
        ClickCase{"DisabledImageTakesNothing",
                  [](RoutingTest& t) { t.a->getComponent<eng::Image>()->setEnabled(false); },
                  RoutingTest::kA, RoutingTest::kA, {}},
        ClickCase{"InactiveButton",
                  [](RoutingTest& t) { t.a->gameObject().setActive(false); },
                  RoutingTest::kA, RoutingTest::kA, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, SortingOrderDecidesWhichCanvasIsOnTop) {
  eng::GameObject* top = canvas("CanvasTop", 5);
  eng::GameObject* over = image("cover", top, {.position = {-240, 0}, .size = {400, 200}});
  // This button has no bound call. If it takes the press the log stays empty, and if the press
  // wrongly went to A the log would show "say:A".
  over->addComponent<eng::Button>();
  // Set outright so that 5 and then -1 on the other canvas fall on either side of it.
  root->getComponent<eng::Canvas>()->sortingOrder = 0;
  click(kA, kA);
  EXPECT_TRUE(log->calls.empty());
  // Moving the covering canvas below 0 brings A back on top, although the cover was created later.
  top->getComponent<eng::Canvas>()->sortingOrder = -1;
  click(kA, kA);
  EXPECT_EQ(log->calls, std::vector<std::string>{"say:A"});
}

TEST_F(RoutingTest, PressOnALabelReachesItsButton) {
  // The label is centred on A and covers kA but has no button of its own, so the click has to be
  // counted by its parent.
  eng::GameObject* label = element("label", &a->gameObject(), {.size = {300, 80}});
  label->addComponent<eng::Text>()->text = "Go";
  click(kA, kA);
  EXPECT_EQ(log->calls, std::vector<std::string>{"say:A"});
}

TEST_F(RoutingTest, ReleaseGoesToThePressedHandlerWhereverThePointerIs) {
  // The pad is centred at (540, 360) and spans y 210 to 510, clear of both buttons, so onPad can
  // only mean the pad.
  auto* pad = image("pad", root, {.position = {0, -600}, .size = {600, 300}})->addComponent<PadProbe>();
  const Vec2 onPad{540, 360};
  pressAt(onPad);
  moveTo(kB);
  releaseAt(kB);
  // The release happens over B, yet the pad gets the "up". It gets no "click", because the pointer
  // was no longer on it.
  EXPECT_EQ(pad->events, (std::vector<std::string>{"down", "up"}));
  click(onPad, onPad);
  // The probe's list keeps growing, so the first two entries are from the gesture above. A full
  // click reports "down", "up", "click" in that order.
  EXPECT_EQ(pad->events, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
  // B was under the first release but never pressed, so it must not have clicked.
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(RoutingTest, HandlersUnderANonInteractableGroupGetNothingAndBlockWhatIsBelow) {
  // Spans the full width and y 760 to 1160, hiding both buttons. The group sits on this parent and
  // not on the pad, so the pad is silenced only if groups apply to descendants.
  eng::GameObject* panel = element("panel", root, {.size = {1080, 400}});
  groupOn(*panel, 1, false, true);
  auto* pad = image("pad", panel, {.size = {1080, 400}})->addComponent<PadProbe>();
  click(kA, kA);
  EXPECT_TRUE(pad->events.empty());
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(RoutingTest, PressedTintFollowsThePressAndDisabledTintTheSwitch) {
  const eng::Image& img = *a->getComponent<eng::Image>();
  pressAt(kA);
  // The tint is read only after a layout, here and after each later change of state.
  layout();
  EXPECT_EQ(img.tint(), a->pressedColor);
  releaseAt(kA);
  layout();
  EXPECT_EQ(img.tint(), a->normalColor);
  // No pointer event is involved: flipping the switch alone must change the tint.
  a->interactable = false;
  layout();
  EXPECT_EQ(img.tint(), a->disabledColor);
}

TEST_F(RoutingTest, MaskedOutPartOfAnElementTakesNoPress) {
  eng::GameObject* viewport = image("viewport", root, {.position = {0, 500}, .size = {400, 100}});
  viewport->addComponent<eng::RectMask2D>();
  eng::Button* inner = button("inner", viewport, {.position = {0, 100}, .size = {400, 300}}, log->gameObject());
  // The inner button reaches from 1410 to 1710 on screen; the viewport shows 1410..1510.
  click({540, 1450}, {540, 1450});
  // The point at y 1450 is inside both the viewport and the button, so the click goes through.
  EXPECT_EQ(log->calls, std::vector<std::string>{"hit"});
  click({540, 1600}, {540, 1600});
  // At y 1600 the point is inside the button's rect but above the viewport's top edge at 1510. The
  // log still holds just the earlier hit.
  EXPECT_EQ(log->calls, std::vector<std::string>{"hit"});
  // Rules out the other explanation for the missing click: the button itself was never switched
  // off.
  EXPECT_TRUE(inner->isInteractable());
}

TEST_F(RoutingTest, LocatorGivesTheCentreOrSaysWhyNot) {
  std::string why;
  auto at = eng::PointerRouting::locate(a->gameObject(), why);
  ASSERT_TRUE(at.has_value()) << why;
  EXPECT_NEAR(at->x, kA.x, 1e-3f);
  EXPECT_NEAR(at->y, kA.y, 1e-3f);

  // arrange spoils one more thing about A, and fragment is the piece of text the reason must then
  // contain.
  struct Why {
    std::function<void()> arrange;
    std::string fragment;
  };
  // Each reason outranks the ones arranged before it.
  const Why cases[] = {
      {[&] { a->interactable = false; }, "not interactable"},
      {[&] { groupOn(a->gameObject(), 1, false, true); }, "canvas group above it is not interactable"},
      {[&] { image("badge", root, {.position = {-240, 0}, .size = {50, 50}}); }, "covered by 'Canvas/badge'"},
      {[&] { root->getComponent<eng::Canvas>()->setEnabled(false); }, "not on an enabled canvas"},
  };
  // Nothing is undone between rows, so the changes pile up. In the third row A is already
  // non-interactable and under a blocking group, yet the covering badge must be the reason given.
  // Reordering the rows would break the expectations.
  for (const Why& w : cases) {
    w.arrange();
    // Cleared so that a reason left from the previous row cannot satisfy this one.
    why.clear();
    EXPECT_FALSE(eng::PointerRouting::locate(a->gameObject(), why).has_value()) << w.fragment;
    EXPECT_NE(why.find(w.fragment), std::string::npos) << why;
  }
  // A scene object that is no interface element is left to other locators.
  why.clear();
  eng::PointerRouting::locate(*scene.createObject("cube"), why);
  EXPECT_EQ(why, "it is neither an interface element nor a collider");
}

// What a press at a point would land on, for game code that must tell a
// press on a panel from one on the playfield behind it.
TEST_F(RoutingTest, ElementAtNamesTheTopmostElementThatTakesThePointer) {
  addTop();
  // Lies on the centre of B and was added after it, but does not take the pointer, so a query at
  // kB must look past it and name B.
  image("label", root, {.position = {240, 0}, .size = {50, 50}})->getComponent<eng::Image>()->raycastTarget = false;
  struct At {
    Vec2 where;
    const char* expected;  // null: nothing of the interface
  };
  for (const At& c : {At{kA, "A"}, At{kOverlap, "Top"}, At{kB, "B"}, At{kOutside, nullptr}}) {
    const eng::GameObject* hit = eng::UiSystem::elementAt(c.where);
    if (!c.expected) {
      EXPECT_EQ(hit, nullptr) << c.where.x;
      continue;
    }
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(hit, nullptr) << c.expected;
    EXPECT_EQ(hit->name(), c.expected);
  }
  // With A's group letting the pointer through, nothing else lies under kA, so the answer is null
  // and not the canvas object.
  groupOn(a->gameObject(), 1, true, false);
  EXPECT_EQ(eng::UiSystem::elementAt(kA), nullptr) << "a group that lets the pointer through";
}

}  // namespace
}  // namespace uitest
