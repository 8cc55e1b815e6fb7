#pragma once
// One offscreen GL context and renderer shared by a test suite. No context is a
// failure, not a skip, unless GLINTRUN_NO_GL=1 says this machine has no GL.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace render_test {

// Keeps GL tests hermetic: Mesa's shader cache would write under the user's home
// and its worker thread trips the leak checker's thread scan.
inline void isolateGl() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }

inline bool glOptional() {
  const char* v = std::getenv("GLINTRUN_NO_GL");
  return v && std::strcmp(v, "1") == 0;
}

class OffscreenGl : public testing::Test {
protected:
  static void SetUpTestSuite() {
    isolateGl();
    eng::RenderContextDef def;
    def.backend = eng::RenderBackend::Offscreen;
    context_ = eng::RenderContext::create(def, &error_);
    if (context_) renderer_ = eng::Renderer::create(*context_, &error_);
  }

  static void TearDownTestSuite() {
    renderer_.reset();
    context_.reset();
  }

  void SetUp() override {
    if (renderer_) return;
    if (glOptional()) GTEST_SKIP() << "GLINTRUN_NO_GL=1: " << error_;
    FAIL() << "no offscreen GL renderer: " << error_;
  }

  static eng::RenderContext& context() { return *context_; }
  static eng::Renderer& renderer() { return *renderer_; }

private:
  static inline std::unique_ptr<eng::RenderContext> context_;
  static inline std::unique_ptr<eng::Renderer> renderer_;
  static inline std::string error_;
};

}  // namespace render_test
