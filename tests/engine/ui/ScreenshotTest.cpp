// The interface drawn by the real renderer offscreen: text of each script
// leaves ink where its rect is, and a quad lands where the layout put it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "tests/engine/render/OffscreenGl.h"

namespace uitest {
namespace {

// Builds a small interface in a real scene, renders it offscreen and reads the pixels back. Layout
// gives the rects to look in and the capture shows what was drawn there, so a test can compare the
// two without a stored reference picture.
class Screenshot : public render_test::OffscreenGl {
protected:
  eng::Scene scene{"shot"};

  void SetUp() override {
    OffscreenGl::SetUp();
    // The base SetUp may skip or fail; the steps below use its context, so they must not run then.
    if (IsSkipped() || HasFailure()) return;
    eng::registerUiTypes();
    eng::Scene::setActive(&scene);
    // The screen takes the size of the drawable, so a screen rect from layout can be used directly
    // as a range of pixels in the capture.
    eng::Screen::setSize(context().drawableSize());
    root = scene.createObject("Canvas");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
  }
  // The scene is a member and dies with the fixture after this runs, so the active pointer is
  // cleared first and never dangles.
  void TearDown() override { eng::Scene::setActive(nullptr); }

  // With sizeDelta at zero the rect is exactly the span between its anchors. Anchors {0, 0} and
  // {0.25, 0.1} cover the left quarter and the lowest tenth of the canvas at whatever size the
  // drawable has.
  eng::GameObject* add(const std::string& name, eng::Vec2 anchorMin, eng::Vec2 anchorMax) {
    eng::GameObject* go = scene.createObject(name, &root->transform());
    auto* rt = go->addComponent<eng::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = {0, 0};
    return go;
  }
  // Bright pixels inside a screen rect (origin bottom-left) of the capture.
  static int brightIn(const eng::RgbImage& img, eng::Vec4 r) {
    int n = 0;
    // Both ranges are clipped to the picture, so a rect hanging over an edge counts only its
    // visible part.
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.w)); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.z)); ++x) {
        // The capture stores its top row first while screen y grows upwards, so the row is
        // flipped: in a picture 100 high, y 0 reads row 99.
        const auto* px = &img.rgb[(static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
        // All three channels must be high, so light text counts while the red marker and the dark
        // backgrounds do not.
        n += px[0] > 160 && px[1] > 160 && px[2] > 160;
      }
    return n;
  }
  // Same flip as in brightIn but without clipping, so x and y must lie inside the picture.
  static glm::ivec3 pixel(const eng::RgbImage& img, int x, int y) {
    const auto* px = &img.rgb[(static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
    return {px[0], px[1], px[2]};
  }

  // Takes the parent explicitly, which lets a test put text on a second canvas as well as on root.
  eng::GameObject* text(const std::string& name, eng::GameObject* parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax,
                        const char* content, float size) {
    eng::GameObject* go = scene.createObject(name, &parent->transform());
    auto* rt = go->addComponent<eng::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = {0, 0};
    auto* t = go->addComponent<eng::Text>();
    t->text = content;
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    return go;
  }
  static eng::Vec4 rectOf(eng::GameObject* go) { return go->getComponent<eng::RectTransform>()->screenRect(); }
  // Appends the interface to whatever the frame already holds, so a caller can pass one with
  // cameras in it. The elements' rects are read only after this, once the frame has been built.
  eng::RgbImage drawInterface(eng::RenderFrame frame = {}) {
    eng::appendInterface(frame, eng::Screen::size());
    renderer().render(frame);
    return renderer().captureRgb();
  }

  eng::GameObject* root = nullptr;
};

TEST_F(Screenshot, EveryScriptLeavesInkAndQuadsLandWhereLaidOut) {
  // Added first, so it is drawn beneath everything added later.
  add("bg", {0, 0}, {1, 1})->addComponent<eng::Image>()->color = {0.1f, 0.1f, 0.2f, 1};
  auto* marker = add("marker", {0, 0}, {0.25f, 0.1f})->addComponent<eng::Image>();
  marker->color = {1, 0, 0, 1};
  const char* lines[] = {"무료!", "ステージ", "Glint \xE2\x88\x9E"};
  std::vector<eng::RectTransform*> rects;
  for (int i = 0; i < 3; ++i) {
    // Gives three bands that do not touch: 0.75 to 0.9 of the height, then 0.55 to 0.7, then 0.35
    // to 0.5. Ink found in one band therefore belongs to that line.
    const float top = 0.9f - 0.2f * static_cast<float>(i);
    eng::GameObject* go = add("t" + std::to_string(i), {0.1f, top - 0.15f}, {0.9f, top});
    auto* t = go->addComponent<eng::Text>();
    t->text = lines[i];
    t->fontSize = 120;
    t->alignment = eng::TextAnchor::MiddleCenter;
    rects.push_back(go->getComponent<eng::RectTransform>());
  }
  eng::RenderFrame frame;
  eng::appendInterface(frame, eng::Screen::size());
  renderer().render(frame);
  const eng::RgbImage img = renderer().captureRgb();
  // The rects are in screen pixels, so the counts below mean nothing unless the capture has the
  // same width.
  ASSERT_EQ(img.width, eng::Screen::width());
  for (int i = 0; i < 3; ++i) EXPECT_GT(brightIn(img, rects[static_cast<size_t>(i)]->screenRect()), 200) << lines[i];
  const int w = img.width, h = img.height;
  // The middle of the marker, which covers a quarter of the width and a tenth of the height.
  const glm::ivec3 red = pixel(img, w / 8, h / 20);
  EXPECT_GT(red.x, 200);
  EXPECT_LT(red.y, 40);
  // The lower right corner, beyond the marker's right edge and below the lowest text band, so only
  // the background can show.
  const glm::ivec3 bg = pixel(img, w - 2, 2);
  // 0.1 x 255 is about 26 and 0.2 x 255 is 51; the margin of 3 allows for rounding.
  EXPECT_NEAR(bg.x, 26, 3);
  EXPECT_NEAR(bg.z, 51, 3);
}

// The atlas is one picture written in place: glyphs first baked in a later
// frame reach the texture the renderer already holds, sent as a change.
TEST_F(Screenshot, GlyphsBakedInALaterFrameShowOnTheSameTexture) {
  eng::detail::GlyphAtlas& atlas = eng::detail::GlyphAtlas::instance();
  // The atlas is one instance shared by the whole process, so glyphs baked by earlier tests are
  // dropped first.
  atlas.wipe();
  add("bg", {0, 0}, {1, 1})->addComponent<eng::Image>()->color = {0, 0, 0, 1};
  eng::GameObject* first = text("first", root, {0.1f, 0.7f}, {0.9f, 0.9f}, "Ab", 120);
  const eng::RgbImage before = drawInterface();
  EXPECT_GT(brightIn(before, rectOf(first)), 200);
  // The plain coloured background needs no texture, which leaves the atlas as the only one.
  EXPECT_EQ(renderer().stats().textures, 1);
  const auto picture = atlas.texture();

  eng::GameObject* later = text("later", root, {0.1f, 0.3f}, {0.9f, 0.5f}, "Жёф", 120);
  const eng::RgbImage img = drawInterface();
  EXPECT_GT(brightIn(img, rectOf(later)), 200);
  EXPECT_GT(brightIn(img, rectOf(first)), 200);
  // The new glyphs must fit without growing the atlas; a grown one would be another picture and a
  // new texture.
  EXPECT_EQ(atlas.texture(), picture);
  EXPECT_EQ(renderer().stats().textureUploads, 1);
  EXPECT_EQ(renderer().stats().textures, 1);
  // The upload count is per frame: the frame with new glyphs sent one, and an unchanged repeat
  // must send none.
  drawInterface();
  EXPECT_EQ(renderer().stats().textureUploads, 0) << "nothing new was baked";
}

// Canvases of different cameras batch one after another: a later one may grow
// the atlas while an earlier one's batch, already made, holds the smaller
// picture and its coordinates. Both must draw every glyph, then and after.
TEST_F(Screenshot, AtlasGrowingMidFrameLeavesEveryCanvasItsGlyphs) {
  eng::detail::GlyphAtlas& atlas = eng::detail::GlyphAtlas::instance();
  // Back to the initial size, so that the growth happens within this frame and not before it.
  atlas.wipe();
  // Thirteen different characters at size 300 on the overlay canvas, chosen to overflow the
  // initial atlas.
  eng::GameObject* big = text("big", root, {0.0f, 0.05f}, {1.0f, 0.7f}, "漢字仮名交じり文章ステージ", 300);
  auto* cam = scene.createObject("MainCamera")->addComponent<eng::Camera>();
  cam->depth = -1;
  cam->clearFlags = eng::CameraClearFlags::SolidColor;
  cam->backgroundColor = {0, 0, 0, 1};
  eng::GameObject* shop = scene.createObject("Shop");
  shop->addComponent<eng::RectTransform>();
  auto* c = shop->addComponent<eng::Canvas>();
  c->sortingOrder = 7;
  c->renderMode = eng::CanvasRenderMode::Camera;
  c->worldCamera = cam;
  // Drawn right after its camera, so batched before the overlay.
  eng::GameObject* small = text("small", shop, {0.1f, 0.8f}, {0.9f, 0.95f}, "Best 0", 90);
  // Makes a fresh frame holding the camera's view, which has to be there before the interface is
  // appended because the shop canvas is drawn with that camera.
  const auto frameWithCamera = [&] {
    eng::RenderFrame frame;
    frame.cameras.push_back(cam->view());
    return frame;
  };

  eng::RenderFrame frame = frameWithCamera();
  eng::appendInterface(frame, eng::Screen::size());
  ASSERT_EQ(frame.items.size(), 2u);
  // Item 0 is the shop's batch. It was made before the atlas grew, so it still holds the picture
  // of the initial size.
  EXPECT_EQ(frame.items[0].material.texture->width, eng::detail::GlyphAtlas::kInitialSize);
  // Fatal, because without growth the rest of the test would pass without testing anything.
  ASSERT_GT(atlas.size().x, eng::detail::GlyphAtlas::kInitialSize) << "the big glyphs should not fit";
  EXPECT_EQ(frame.items[1].material.texture, atlas.texture());
  renderer().render(frame);
  eng::RgbImage img = renderer().captureRgb();
  EXPECT_GT(brightIn(img, rectOf(small)), 100);
  EXPECT_GT(brightIn(img, rectOf(big)), 2000);

  // Replacing the frame lets go of its items and the smaller picture they held. Both canvases now
  // batch against the grown atlas.
  frame = frameWithCamera();
  img = drawInterface(std::move(frame));
  EXPECT_GT(brightIn(img, rectOf(small)), 100);
  EXPECT_GT(brightIn(img, rectOf(big)), 2000);
  EXPECT_EQ(renderer().stats().textures, 1) << "the smaller picture's texture went with it";
  // Leaves the shared atlas small again for whichever test runs next.
  atlas.wipe();
}

}  // namespace
}  // namespace uitest
