// The interface drawn by the real renderer offscreen: text of each script
// leaves ink where its rect is, and a quad lands where the layout put it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/render/OffscreenGl.h"

namespace uitest {
namespace {

class Screenshot : public render_test::OffscreenGl {
protected:
  eng::Scene scene{"shot"};

  void SetUp() override {
    OffscreenGl::SetUp();
    if (IsSkipped() || HasFailure()) return;
    eng::registerUiTypes();
    eng::Scene::setActive(&scene);
    eng::Screen::setSize(context().drawableSize());
    root = scene.createObject("Canvas");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
  }
  void TearDown() override { eng::Scene::setActive(nullptr); }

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
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.w)); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.z)); ++x) {
        const auto* px = &img.rgb[(static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
        n += px[0] > 160 && px[1] > 160 && px[2] > 160;
      }
    return n;
  }
  static glm::ivec3 pixel(const eng::RgbImage& img, int x, int y) {
    const auto* px = &img.rgb[(static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
    return {px[0], px[1], px[2]};
  }

  eng::GameObject* root = nullptr;
};

TEST_F(Screenshot, EveryScriptLeavesInkAndQuadsLandWhereLaidOut) {
  add("bg", {0, 0}, {1, 1})->addComponent<eng::Image>()->color = {0.1f, 0.1f, 0.2f, 1};
  auto* marker = add("marker", {0, 0}, {0.25f, 0.1f})->addComponent<eng::Image>();
  marker->color = {1, 0, 0, 1};
  const char* lines[] = {"무료!", "ステージ", "Glint \xE2\x88\x9E"};
  std::vector<eng::RectTransform*> rects;
  for (int i = 0; i < 3; ++i) {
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
  ASSERT_EQ(img.width, eng::Screen::width());
  for (int i = 0; i < 3; ++i) EXPECT_GT(brightIn(img, rects[static_cast<size_t>(i)]->screenRect()), 200) << lines[i];
  const int w = img.width, h = img.height;
  const glm::ivec3 red = pixel(img, w / 8, h / 20);
  EXPECT_GT(red.x, 200);
  EXPECT_LT(red.y, 40);
  const glm::ivec3 bg = pixel(img, w - 2, 2);
  EXPECT_NEAR(bg.x, 26, 3);
  EXPECT_NEAR(bg.z, 51, 3);
}

}  // namespace
}  // namespace uitest
