// What the interface hands the renderer: cameras, painter's order, fills,
// slicing, clipping and colours. Read from the frame, no GL needed.
#include "tests/engine/ui/UiFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/GlyphAtlas.h"

namespace uitest {
namespace {

using eng::Vec2;
using eng::Vec4;

struct Drawn {
  // Sum of the triangles' areas, so places covered twice count twice.
  float area = 0;
  // Smallest x and y, then largest x and y. It starts inside out so that the first point sets all
  // four; with no points it stays that way.
  Vec4 bounds{1e9f, 1e9f, -1e9f, -1e9f};
};

// Adds up half the absolute cross product of two edges for each triangle, so the winding does not
// matter. The corners (0,0), (4,0) and (0,2) give |4 * 2 - 0| / 2 = 4.
Drawn measure(const eng::MeshData& m) {
  Drawn d;
  // Adding to i, not subtracting from the unsigned size, keeps an empty index list from wrapping
  // around.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
    d.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  for (const glm::vec3& p : m.positions) d.bounds = {std::min(d.bounds.x, p.x), std::min(d.bounds.y, p.y),
                                                     std::max(d.bounds.z, p.x), std::max(d.bounds.w, p.y)};
  return d;
}

class DrawTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    root = canvas("Canvas");
  }
  // Builds a new frame from the interface's present state. The tests change elements and call this
  // directly, with no layout() in between.
  eng::RenderFrame draw() {
    eng::RenderFrame frame;
    eng::appendInterface(frame, eng::Screen::size());
    return frame;
  }
  // The one interface draw item's triangles.
  Drawn drawnArea() {
    const eng::RenderFrame f = draw();
    // With nothing to draw, the area is zero and the bounds are still inside out, so callers must
    // not compare them.
    if (f.items.empty()) return {};
    EXPECT_EQ(f.items.size(), 1u);
    return measure(*f.items.front().mesh);
  }
  eng::GameObject* root = nullptr;
};

// One way of filling the same centred rect, with the share that must be covered and where. Origin
// 0 is left for a horizontal fill and bottom for vertical and radial ones; 1 is right or top, and
// 2 is the top for a radial fill.
struct FillCase {
  const char* name;
  eng::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;    // share of the 400 x 200 rect
  Vec4 bounds;   // on screen; the rect is 340..740 x 860..1060
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class Fill : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

// Area and bounds are checked together because either alone can miss a mistake: the right share
// may lie on the wrong side, and the right outline may hold the wrong share.
TEST_P(Fill, CoversItsShareOfTheRect) {
  const FillCase& c = GetParam();
  auto* img = image("bar", root, {.size = {400, 200}})->getComponent<eng::Image>();
  img->type = eng::ImageType::Filled;
  img->fillMethod = c.method;
  img->fillOrigin = c.origin;
  img->fillClockwise = c.clockwise;
  img->fillAmount = c.amount;
  const Drawn d = drawnArea();
  EXPECT_NEAR(d.area, c.area * 400 * 200, 1.0f);
  // An empty fill has no points, so there are no bounds to compare.
  if (c.area == 0) return;
  EXPECT_NEAR(d.bounds.x, c.bounds.x, 1e-3f);
  EXPECT_NEAR(d.bounds.y, c.bounds.y, 1e-3f);
  EXPECT_NEAR(d.bounds.z, c.bounds.z, 1e-3f);
  EXPECT_NEAR(d.bounds.w, c.bounds.w, 1e-3f);
}

using FM = eng::FillMethod;
// A quarter from the right keeps 100 of the 400 wide rect, so x runs from 740 - 100 = 640. A
// quarter turn clockwise from the top covers the upper right part, 540..740 x 960..1060. Three
// quarters already touch all four sides, so there the area is what tells it from a full rect. An
// amount of 1.5 covers no more than 1.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Fill,
    ::testing::Values(FillCase{"HorizontalHalf", FM::Horizontal, 0, true, 0.5f, 0.5f, {340, 860, 540, 1060}},
                      FillCase{"HorizontalQuarterFromRight", FM::Horizontal, 1, true, 0.25f, 0.25f, {640, 860, 740, 1060}},
                      FillCase{"VerticalQuarter", FM::Vertical, 0, true, 0.25f, 0.25f, {340, 860, 740, 910}},
                      FillCase{"VerticalHalfFromTop", FM::Vertical, 1, true, 0.5f, 0.5f, {340, 960, 740, 1060}},
                      FillCase{"RadialQuarterFromTopClockwise", FM::Radial360, 2, true, 0.25f, 0.25f, {540, 960, 740, 1060}},
                      FillCase{"RadialHalfFromBottomAnticlockwise", FM::Radial360, 0, false, 0.5f, 0.5f, {540, 860, 740, 1060}},
                      FillCase{"RadialThreeQuarters", FM::Radial360, 2, true, 0.75f, 0.75f, {340, 860, 740, 1060}},
                      FillCase{"Empty", FM::Horizontal, 0, true, 0, 0, {}},
                      FillCase{"OverFullIsFull", FM::Radial360, 0, true, 1.5f, 1, {340, 860, 740, 1060}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTest, FillCropsTheSpriteAlongWithTheRect) {
  auto* img = image("bar", root, {.size = {400, 200}})->getComponent<eng::Image>();
  img->sprite = eng::Assets::get<eng::Sprite>("circle");
  ASSERT_NE(img->sprite.get(), nullptr);
  img->type = eng::ImageType::Filled;
  img->fillAmount = 0.5f;
  const eng::RenderFrame f = draw();
  const auto& m = *f.items.front().mesh;
  auto& atlas = eng::detail::GlyphAtlas::instance();
  // The picture's place in the atlas in pixels: x is its left edge and z its width.
  const glm::ivec4 r = *atlas.image(img->sprite->picture);
  // Starts crossed so that the first coordinate sets both ends.
  float lo = 1, hi = 0;
  for (const glm::vec2& uv : m.uvs) lo = std::min(lo, uv.x), hi = std::max(hi, uv.x);
  EXPECT_NEAR(lo, static_cast<float>(r.x) / static_cast<float>(atlas.size().x), 1e-5f);
  // Half the fill must use half the picture, not squeeze all of it into the smaller rect. A
  // picture 64 wide at x 100 would be read from 100 to 132, divided by the atlas width.
  EXPECT_NEAR(hi, (static_cast<float>(r.x) + static_cast<float>(r.z) / 2) / static_cast<float>(atlas.size().x), 1e-5f);
}

TEST_F(DrawTest, SlicedSpriteKeepsItsBordersAndShrinksThemWhenTooSmall) {
  // Lists the distinct x positions of a mesh in rising order, which are the edges of the sprite's
  // columns.
  const auto xsOf = [](const eng::MeshData& m) {
    std::vector<float> xs;
    for (const auto& p : m.positions) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
  };
  eng::GameObject* go = image("panel", root, {.size = {300, 100}});
  auto* img = go->getComponent<eng::Image>();
  img->sprite = eng::Assets::get<eng::Sprite>("rounded");
  img->type = eng::ImageType::Sliced;
  const float b = img->sprite->border.x;
  // The panel is 300 wide around 540, so it runs from 390 to 690, with a border of full width b
  // inside each end.
  EXPECT_EQ(xsOf(*draw().items.front().mesh), (std::vector<float>{390, 390 + b, 690 - b, 690}));
  // An area equal to the rect shows that the pieces leave no gap and do not overlap.
  EXPECT_NEAR(drawnArea().area, 300 * 100, 0.5f);
  // Two borders of b do not fit in a width of b. Each shrinks to b / 2 and the middle column
  // vanishes, which leaves three edges in place of four.
  rectOf(go).sizeDelta = {b, 100};
  EXPECT_EQ(xsOf(*draw().items.front().mesh), (std::vector<float>{540 - b / 2, 540, 540 + b / 2}));
}

TEST_F(DrawTest, MaskClipsChildrenToItsRect) {
  eng::GameObject* view = element("viewport", root, {.size = {400, 200}});
  view->addComponent<eng::RectMask2D>();
  // The viewport covers 340..740 x 860..1060 and the child 540..940 x 910..1110. What they share
  // is 540..740 x 910..1060, that is 200 x 150.
  image("half-out", view, {.position = {200, 50}, .size = {400, 200}});
  const Drawn d = drawnArea();
  EXPECT_NEAR(d.area, 200 * 150, 0.5f);
  EXPECT_EQ(d.bounds, Vec4(540, 910, 740, 1060));
}

TEST_F(DrawTest, GroupAlphaAndTintMultiplyTheColour) {
  eng::GameObject* panel = element("panel", root);
  panel->addComponent<eng::CanvasGroup>()->alpha = 0.5f;
  eng::GameObject* go = image("img", panel);
  go->getComponent<eng::Image>()->color = {1, 0.5f, 0, 0.8f};
  auto* b = go->addComponent<eng::Button>();
  // Makes the button apply its disabled colour as the tint.
  b->interactable = false;
  b->disabledColor = {0.5f, 1, 1, 0.5f};
  const eng::RenderFrame f = draw();
  // The image's colour is multiplied by the tint, and its alpha by the group's as well: red 1 *
  // 0.5 = 0.5, green 0.5 * 1 = 0.5, alpha 0.8 * 0.5 * 0.5 = 0.2.
  for (const glm::vec4& c : f.items.front().mesh->colors) {
    EXPECT_NEAR(c.x, 0.5f, 1e-6f);
    EXPECT_NEAR(c.y, 0.5f, 1e-6f);
    EXPECT_NEAR(c.z, 0.0f, 1e-6f);
    EXPECT_NEAR(c.w, 0.2f, 1e-6f);
  }
}

TEST_F(DrawTest, HiddenElementsDrawNothing) {
  // From the narrowest to the widest reach: the object, its image, the image's alpha, a group's
  // alpha, and the canvas found through the parent.
  const std::function<void(eng::GameObject&)> hide[] = {
      [](eng::GameObject& g) { g.setActive(false); },
      [](eng::GameObject& g) { g.getComponent<eng::Image>()->setEnabled(false); },
      [](eng::GameObject& g) { g.getComponent<eng::Image>()->color.a = 0; },
      [](eng::GameObject& g) { g.addComponent<eng::CanvasGroup>()->alpha = 0; },
      [](eng::GameObject& g) { g.transform().parent()->gameObject().getComponent<eng::Canvas>()->setEnabled(false); },
  };
  for (const auto& h : hide) {
    eng::GameObject* go = image("img", root);
    h(*go);
    EXPECT_TRUE(draw().items.empty());
    scene.destroy(*go);
    // destroy() takes effect here, so the next round starts without the old image.
    scene.processDestroys();
    // The canvas outlives the round, so the case that switches it off has to be undone.
    root->getComponent<eng::Canvas>()->setEnabled(true);
  }
}

TEST_F(DrawTest, ScreenCameraDrawsLastOnItsOwnLayerAndMapsPixelsOneToOne) {
  // Placed away from the centre, so that a flipped or shifted axis would show in the positions
  // below.
  image("img", root, {.position = {-300, 500}, .size = {80, 40}});
  eng::RenderFrame frame;
  eng::CameraView scene3d;
  scene3d.depth = 2;
  frame.cameras.push_back(scene3d);
  eng::appendInterface(frame, eng::Screen::size());
  ASSERT_EQ(frame.cameras.size(), 2u);
  // The scene's camera must leave out the interface layer, or it would draw the elements a second
  // time.
  EXPECT_EQ(frame.cameras[0].cullingMask & eng::kInterfaceLayerMask, 0u);
  const eng::CameraView& ui = frame.cameras[1];
  EXPECT_EQ(ui.projection, eng::Projection::Orthographic);
  // Painted over the scene in batch order: no depth to clear or test.
  EXPECT_EQ(ui.clear, eng::ClearMode::Nothing);
  EXPECT_FALSE(ui.depthTest);
  EXPECT_EQ(ui.cullingMask, eng::kInterfaceLayerMask);
  EXPECT_GT(ui.depth, scene3d.depth);
  const eng::DrawItem& item = frame.items.at(0);
  EXPECT_EQ(item.layers, eng::kInterfaceLayerMask);
  EXPECT_TRUE(item.material.transparent);
  EXPECT_FALSE(item.material.lit);
  EXPECT_FALSE(item.material.fog);
  for (const glm::vec3& p : item.mesh->positions) {
    // Projecting each point through the interface camera must give back its own x and y, as mesh
    // positions are already screen pixels. Its depth must lie between the clip planes, or it would
    // be cut away.
    const glm::vec3 s = eng::worldToScreenPoint(ui, eng::Screen::size(), p);
    EXPECT_NEAR(s.x, p.x, 1e-2f);
    EXPECT_NEAR(s.y, p.y, 1e-2f);
    EXPECT_GT(s.z, ui.nearClip);
    EXPECT_LT(s.z, ui.farClip);
  }
}

TEST_F(DrawTest, HigherSortingOrderDrawsLaterWhateverTheCreationOrder) {
  // Takes away the fixture's canvas so that the upper one can be created before the lower one.
  scene.destroy(*root);
  scene.processDestroys();
  eng::GameObject* top = canvas("CanvasTop", 1);
  image("red", top)->getComponent<eng::Image>()->color = {1, 0, 0, 1};
  eng::GameObject* under = canvas("Canvas", 0);
  image("green", under)->getComponent<eng::Image>()->color = {0, 1, 0, 1};
  const eng::RenderFrame f = draw();
  // Both canvases end up in one mesh, so the order of its vertices is the painting order: green,
  // with the lower sorting order, comes first.
  ASSERT_EQ(f.items.size(), 1u);
  const auto& colors = f.items[0].mesh->colors;
  EXPECT_EQ(colors.front(), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(colors.back(), glm::vec4(1, 0, 0, 1));
}

TEST_F(DrawTest, CameraSpaceCanvasDrawsRightAfterItsCamera) {
  eng::GameObject* camObj = scene.createObject("MainCamera");
  auto* cam = camObj->addComponent<eng::Camera>();
  cam->depth = -1;
  image("hud", root);
  eng::GameObject* shop = canvas("Shop", 7);
  image("panel", shop);
  auto* c = shop->getComponent<eng::Canvas>();
  c->renderMode = eng::CanvasRenderMode::Camera;
  c->worldCamera = cam;
  eng::RenderFrame frame;
  frame.cameras.push_back(cam->view());
  eng::appendInterface(frame, eng::Screen::size());
  ASSERT_EQ(frame.cameras.size(), 3u);
  // The shop's camera has the same depth as the main one and follows it directly in the list; the
  // overlay with the hud comes later at a greater depth.
  EXPECT_EQ(frame.cameras[1].depth, -1);
  EXPECT_GT(frame.cameras[2].depth, -1);
  EXPECT_EQ(frame.items.size(), 2u);
  // Without its camera the canvas is an overlay again.
  camObj->setActive(false);
  // This frame starts with no cameras, and both canvases now share the single overlay camera.
  EXPECT_EQ(draw().cameras.size(), 1u);
}

// Glyphs drawn at their baked size sit on whole pixels, or filtering smears them.
TEST_F(DrawTest, TextAtItsBakedSizeLandsOnWholePixels) {
  // With the smaller screen and the fractional position below, the text would fall between pixels
  // if it were not moved onto them.
  eng::Screen::setSize({540, 960});
  eng::GameObject* go = element("label", root, {.position = {0.3f, 0.7f}, .size = {600, 100}});
  go->addComponent<eng::Text>()->text = "Glint";
  const eng::RenderFrame f = draw();
  // Without this check an empty mesh would pass the loop below unnoticed.
  ASSERT_FALSE(f.items.at(0).mesh->positions.empty());
  for (const glm::vec3& p : f.items[0].mesh->positions) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

TEST_F(DrawTest, UnchangedInterfaceHandsOverTheSameMesh) {
  eng::GameObject* go = image("img", root);
  const auto first = draw().items.at(0).mesh;
  // Compares the mesh pointers, not their contents: an unchanged interface hands out the same
  // object again, and a changed colour must lead to a new one.
  EXPECT_EQ(draw().items.at(0).mesh, first);
  go->getComponent<eng::Image>()->color.g = 0.25f;
  EXPECT_NE(draw().items.at(0).mesh, first);
}

}  // namespace
}  // namespace uitest
