// Backends: the none backend needs no GL yet reports a size for camera maths; the
// offscreen backend gives a real context at the asked size.
#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "engine/core/Log.h"

namespace {

TEST(RenderContext, NoneBackendHasASizeButNoGl) {
  eng::RenderContextDef def;
  def.backend = eng::RenderBackend::None;
  def.size = {320, 200};
  auto ctx = eng::RenderContext::create(def);
  ASSERT_NE(ctx, nullptr);
  EXPECT_FALSE(ctx->hasGl());
  EXPECT_EQ(ctx->window(), nullptr);
  EXPECT_EQ(ctx->drawableSize(), glm::ivec2(320, 200));
  // Each side is raised to at least 1, so a width / height ratio never divides by zero.
  ctx->setSize({0, -5});
  EXPECT_EQ(ctx->drawableSize(), glm::ivec2(1, 1));
  ctx->present();
}

TEST(RenderContext, RendererRefusesAContextWithoutGl) {
  eng::RenderContextDef def;
  def.backend = eng::RenderBackend::None;
  auto ctx = eng::RenderContext::create(def);
  std::string error;
  eng::log::LogCapture capture;
  EXPECT_EQ(eng::Renderer::create(*ctx, &error), nullptr);
  // The caller has to learn the reason, not just get a null renderer.
  EXPECT_NE(error.find("no GL"), std::string::npos) << error;
}

struct SizeCase {
  glm::ivec2 asked;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.asked.x << "x" << c.asked.y; }
};

// Not built on OffscreenGl, whose one context is shared by the whole suite: each size here needs
// its own.
class OffscreenSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(OffscreenSizeTest, DrawsAtTheAskedSize) {
  // Must come before create(), since Mesa reads the variable when it starts up.
  render_test::isolateGl();
  eng::RenderContextDef def;
  def.backend = eng::RenderBackend::Offscreen;
  def.size = GetParam().asked;
  std::string error;
  auto ctx = eng::RenderContext::create(def, &error);
  // Skips only if the machine is declared to have no GL; otherwise the null context fails just
  // below.
  if (!ctx && render_test::glOptional()) GTEST_SKIP() << error;
  ASSERT_NE(ctx, nullptr) << error;
  EXPECT_TRUE(ctx->hasGl());
  EXPECT_EQ(ctx->drawableSize(), GetParam().asked);
  auto renderer = eng::Renderer::create(*ctx, &error);
  ASSERT_NE(renderer, nullptr) << error;
  eng::RenderFrame frame;
  frame.cameras.emplace_back();
  renderer->render(frame);
  ctx->present();
  const eng::RgbImage img = renderer->captureRgb();
  EXPECT_EQ(img.width, GetParam().asked.x);
  EXPECT_EQ(img.height, GetParam().asked.y);
}

// The 7 x 3 case has rows of 21 bytes, which is not a multiple of GL's default 4-byte row
// alignment.
INSTANTIATE_TEST_SUITE_P(Sizes, OffscreenSizeTest,
                         testing::Values(SizeCase{{540, 960}}, SizeCase{{1080, 1920}}, SizeCase{{7, 3}}));

TEST(RenderContext, OffscreenRejectsAnEmptySize) {
  eng::RenderContextDef def;
  def.backend = eng::RenderBackend::Offscreen;
  def.size = {0, 960};
  std::string error;
  eng::log::LogCapture capture;
  EXPECT_EQ(eng::RenderContext::create(def, &error), nullptr);
  // The message must name the size, so on a machine without GL the size has to be checked before
  // GL is opened.
  EXPECT_NE(error.find("size"), std::string::npos) << error;
}

}  // namespace
