// Rect layout: anchor presets, screen sizes, parents, code moving the
// Transform, instantiate and grid placement.
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"

namespace uitest {
namespace {

using eng::Vec2;
using eng::Vec4;

void expectRect(const eng::RectTransform& rt, Vec4 want) {
  const Vec4 got = rt.screenRect();
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
  EXPECT_NEAR(got.w, want.w, 1e-3f);
  // The Transform sits on the rect's centre, in screen pixels.
  const eng::Vec3 p = rt.transform().position();
  EXPECT_NEAR(p.x, (want.x + want.z) / 2, 1e-3f);
  EXPECT_NEAR(p.y, (want.y + want.w) / 2, 1e-3f);
}

struct PresetCase {
  const char* name;
  Rect rect;
  Vec4 want;  // on the 1080 x 1920 reference screen
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class AnchorPreset : public UiTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(AnchorPreset, PlacesTheRectOnScreen) {
  eng::GameObject* c = canvas("Canvas");
  eng::GameObject* e = element("e", c, GetParam().rect);
  layout();
  expectRect(rectOf(e), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, AnchorPreset,
    ::testing::Values(
        PresetCase{"Centre", {}, {490, 910, 590, 1010}},
        PresetCase{"CentreOffset", {.position = {100, -50}}, {590, 860, 690, 960}},
        PresetCase{"BottomLeft", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}}, {10, 20, 210, 120}},
        PresetCase{"TopRight", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}}, {870, 1800, 1070, 1900}},
        PresetCase{"TopCentrePivotTop", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 80}}, {390, 1840, 690, 1920}},
        PresetCase{"MiddleRight", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {120, 60}}, {960, 930, 1080, 990}},
        PresetCase{"StretchAll", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 1080, 1920}},
        PresetCase{"StretchWithMargins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}}, {50, 100, 1030, 1820}},
        PresetCase{"StretchTopBand", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 150}}, {0, 1760, 1080, 1910}},
        PresetCase{"StretchLeftColumnOffPivot", {{0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {250, -40}}, {30, 20, 280, 1900}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
  const char* name;
  glm::ivec2 screen;
  float scale;  // 1080 x 1920 matched half by width, half by height (in log scale)
  float minHeight = 0;  // the canvas's minReferenceHeight
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenResize : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

// The same layout after the window changes size: corner and stretched elements.
TEST_P(ScreenResize, KeepsAnchorsAndScalesUnits) {
  eng::GameObject* c = canvas("Canvas");
  c->getComponent<eng::Canvas>()->minReferenceHeight = GetParam().minHeight;
  eng::GameObject* corner = element("corner", c, {{1, 1}, {1, 1}, {1, 1}, {-50, -50}, {100, 100}});
  eng::GameObject* band = element("band", c, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-100, 200}});
  layout();
  eng::Screen::setSize(GetParam().screen);
  layout();
  const float s = GetParam().scale;
  const float w = static_cast<float>(GetParam().screen.x), h = static_cast<float>(GetParam().screen.y);
  EXPECT_NEAR(c->getComponent<eng::Canvas>()->scaleFactor(), s, 1e-5f);
  expectRect(rectOf(corner), {w - 150 * s, h - 150 * s, w - 50 * s, h - 50 * s});
  expectRect(rectOf(band), {50 * s, 40 * s, w - 50 * s, 240 * s});
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenResize,
                         ::testing::Values(ScreenCase{"Reference", {1080, 1920}, 1.0f},
                                           ScreenCase{"DefaultWindow", {540, 960}, 0.5f},
                                           ScreenCase{"Square", {1080, 1080}, 0.75f},
                                           ScreenCase{"WideAndShort", {2160, 960}, 1.0f},
                                           ScreenCase{"Tiny", {108, 192}, 0.1f},
                                           // A least height only ever scales down, and only screens too short for it.
                                           ScreenCase{"TallEnoughForTheLeastHeight", {540, 960}, 0.5f, 1440},
                                           ScreenCase{"LandscapeFitsTheLeastHeight", {960, 540}, 0.375f, 1440},
                                           ScreenCase{"WideAndShortFitsTheLeastHeight", {2160, 960}, 0.6f, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ChildFollowsParentRectAndScale) {
  eng::GameObject* c = canvas("Canvas");
  eng::GameObject* panel = element("panel", c, {.position = {100, 0}, .size = {400, 200}});
  panel->transform().setLocalScale({2, 2, 1});
  eng::GameObject* child = element("child", panel, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 20}});
  layout();
  // Panel centre (640, 960); its bottom-left corner at 640 - 400, 960 - 200 after the scale.
  expectRect(rectOf(child), {240 + 20, 760 + 20, 240 + 120, 760 + 60});
  EXPECT_EQ(rectOf(child).rectSize(), Vec2(50, 20));
}

// Moving the Transform from code (as game code positions list entries) is a
// move of the element in canvas units, and survives the next layout.
TEST_F(UiTest, CodeMovingTheTransformMovesTheElement) {
  eng::Screen::setSize({540, 960});
  eng::GameObject* c = canvas("Canvas");
  eng::GameObject* e = element("e", c, {.position = {0, 0}});
  layout();
  const eng::Vec3 before = e->transform().position();
  e->transform().setPosition(before + eng::Vec3(30, 100, 0));
  layout();
  layout();
  EXPECT_NEAR(rectOf(e).anchoredPosition.x, 60, 1e-3f);
  EXPECT_NEAR(rectOf(e).anchoredPosition.y, 200, 1e-3f);
  EXPECT_NEAR(e->transform().position().y, before.y + 100, 1e-3f);
}

// Under a parent of another size: a plain copy keeps its anchored position
// (here from the parent's top-left corner), a copy given a position lands there.
TEST_F(UiTest, InstantiatedElementKeepsItsAnchoringOrTheGivenPosition) {
  eng::GameObject* c = canvas("Canvas");
  eng::GameObject* src = element("src", c, {{0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {100, 100}});
  eng::GameObject* other = element("other", c, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300}});
  layout();
  eng::GameObject* same = scene.instantiate(*src, &other->transform());
  eng::GameObject* moved = scene.instantiate(*src, {400, 600, 0}, eng::identityQuat(), &other->transform());
  layout();
  EXPECT_EQ(rectOf(same).anchoredPosition, Vec2(100, -100));
  expectRect(rectOf(same), {50, 150, 150, 250});
  expectRect(rectOf(moved), {350, 550, 450, 650});
}

TEST_F(UiTest, GridPlacesActiveChildrenAndFitsTheContentHeight) {
  eng::GameObject* c = canvas("Canvas");
  eng::GameObject* content = element("content", c, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto* grid = content->addComponent<eng::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->padding = {5, 0, 7, 3};
  grid->columns = 2;
  std::vector<eng::GameObject*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(element("cell" + std::to_string(i), content));
  cells[1]->setActive(false);
  layout();
  // Five active cells in two columns: three rows.
  EXPECT_NEAR(rectOf(content).rectSize().y, 7 + 3 * 50 + 2 * 20 + 3, 1e-3f);
  expectRect(rectOf(cells[0]), {5, 1920 - 7 - 50, 105, 1920 - 7});
  expectRect(rectOf(cells[2]), {115, 1920 - 7 - 50, 215, 1920 - 7});
  expectRect(rectOf(cells[5]), {5, 1920 - 7 - 2 * 70 - 50, 105, 1920 - 7 - 2 * 70});
}

}  // namespace
}  // namespace uitest
