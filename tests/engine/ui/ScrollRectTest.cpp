// The scroll view keeps its content within the viewport whoever moves it.
#include "tests/engine/ui/UiFixture.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

using eng::Vec2;

// A 600 x 400 viewport centred on screen (760..1160 high) with a 1000 tall
// content pinned by its top edge.
class ScrollTest : public UiTest {
public:
  // The centre of the viewport, which spans x 240 to 840 and y 760 to 1160.
  static constexpr Vec2 kInView{540, 960};

  void SetUp() override {
    UiTest::SetUp();
    eng::GameObject* root = canvas("Canvas");
    eng::GameObject* view = image("list", root, {.size = {600, 400}});
    view->addComponent<eng::RectMask2D>();
    scroll = view->addComponent<eng::ScrollRect>();
    // Stretched to the viewport's width with its pivot on the top edge, so an anchored y of 0
    // shows the top and larger values scroll down the list. The furthest valid value is 1000 - 400
    // = 600.
    contentObj = element("content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    scroll->content = &rectOf(contentObj);
    log = scene.createObject("log")->addComponent<Recorder>();
    // At offset 0 the entry spans y 1050 to 1150, just below the viewport's top edge.
    entry = button("entry", contentObj, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {500, 100}}, log->gameObject());
    // Puts the rects in place before the first gesture is tested against them.
    layout();
  }
  float offset() { return rectOf(contentObj).anchoredPosition.y; }

  eng::ScrollRect* scroll = nullptr;
  eng::GameObject* contentObj = nullptr;
  Recorder* log = nullptr;
  eng::Button* entry = nullptr;
};

struct ScrollCase {
  const char* name;
  std::function<void(ScrollTest&)> act;
  float offset;  // content's anchored y after the next layout
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class Limits : public ScrollTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Limits, HoldTheContentInsideTheViewport) {
  GetParam().act(*this);
  // Cases that write the position from code send no event, so the limits can only take hold in
  // this layout.
  layout();
  EXPECT_NEAR(offset(), GetParam().offset, 1e-3f);
}

// Positive wheel values scroll towards the top and negative ones away from it.
INSTANTIATE_TEST_SUITE_P(
    Moves, Limits,
    ::testing::Values(
        ScrollCase{"WheelUpAtTheTopStays", [](ScrollTest&) { ScrollTest::wheel(ScrollTest::kInView, 1); }, 0},
        ScrollCase{"WheelDownScrolls", [](ScrollTest&) { ScrollTest::wheel(ScrollTest::kInView, -0.2f); }, 100},
        ScrollCase{"WheelOutsideTheViewDoesNothing", [](ScrollTest&) { ScrollTest::wheel({540, 200}, -0.2f); }, 0},
        ScrollCase{"DragUpScrolls",
                   [](ScrollTest&) {
                     // Below the entry, whose lower edge is at 1050, so the drag starts on bare
                     // content. Moving from 800 to 1050 scrolls by 250.
                     ScrollTest::pressAt({540, 800});
                     ScrollTest::moveTo({540, 1050});
                   },
                   250},
        ScrollCase{"DragPastTheEndStopsAtTheBottom",
                   [](ScrollTest&) {
                     ScrollTest::pressAt({540, 800});
                     // Asks for 2200 units, of which only 600 exist.
                     ScrollTest::moveTo({540, 3000});
                     ScrollTest::releaseAt({540, 3000});
                   },
                   600},
        ScrollCase{"CodeAboveTheTopIsClamped",
                   [](ScrollTest& t) { t.rectOf(t.contentObj).anchoredPosition.y = -300; }, 0},
        ScrollCase{"CodeMovingTheTransformScrolls",
                   [](ScrollTest& t) {
                     // At this screen size one pixel is one canvas unit, so 250 pixels become an
                     // offset of 250.
                     t.contentObj->transform().setPosition(t.contentObj->transform().position() + eng::Vec3(0, 250, 0));
                   },
                   250},
        ScrollCase{"ShortContentSitsAtTheTop",
                   [](ScrollTest& t) {
                     // Content of 100 in a viewport of 400 has no room to scroll, so the offset of
                     // 50 set next must return to 0.
                     t.rectOf(t.contentObj).sizeDelta.y = 100;
                     t.rectOf(t.contentObj).anchoredPosition.y = 50;
                   },
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, DraggingFromAnEntryScrollsAndCancelsItsClick) {
  // The middle of the entry.
  const Vec2 onEntry{540, 1100};
  pressAt(onEntry);
  EXPECT_TRUE(entry->pressed());
  moveTo(onEntry + Vec2(0, 60));
  // A move of 60 turns the press into a drag, and the entry lets go at once, before any release.
  EXPECT_FALSE(entry->pressed());
  // Coming back to the starting point must not revive the click. It also returns the content to
  // offset 0, so the second press below finds the entry in the same place.
  moveTo(onEntry);
  releaseAt(onEntry);
  EXPECT_TRUE(log->calls.empty());
  pressAt(onEntry);
  releaseAt(onEntry);
  EXPECT_EQ(log->calls, std::vector<std::string>{"hit"});
}

TEST_F(ScrollTest, DragFollowsThePointerInCanvasUnits) {
  // Half the reference size in both directions gives a canvas scale of 0.5, so 50 pixels of
  // pointer travel are 100 canvas units.
  eng::Screen::setSize({540, 960});
  // The viewport has to be laid out for the new size before the press, which would otherwise be
  // tested against the old rects.
  layout();
  pressAt({270, 400});
  moveTo({270, 450});
  EXPECT_NEAR(offset(), 100, 1e-3f);
}

}  // namespace
}  // namespace uitest
