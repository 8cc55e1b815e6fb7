// Passes build their programs on first use; a broken one must cost one build
// and one report, not one per frame.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/internal/LazyProgram.h"
#include "tests/engine/render/OffscreenGl.h"

namespace render_test {
namespace {

// Asks for the same program on three frames in a row, once with a fragment shader that compiles
// and once with one that does not. A counter in the build callback and a capture of the log show
// that the first frame's outcome, good or bad, is kept. The fixture supplies the GL context that
// compiling needs.
class LazyProgramTest : public OffscreenGl {};

// Counts log lines holding the text; a line that repeats it still counts once.
int reportsOf(const eng::log::LogCapture& capture, const std::string& what) {
  int n = 0;
  for (const auto& line : capture.lines()) n += line.find(what) != std::string::npos;
  return n;
}

TEST_F(LazyProgramTest, BuildsOnceWhetherOrNotTheProgramWorks) {
  struct Case {
    const char* name;
    const char* fragment;
    bool works;
  };
  const char* vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
  for (const Case& c : {Case{"good", "#version 330 core\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n", true},
                        Case{"broken", "#version 330 core\nvoid main() { undeclared = 1; }\n", false}}) {
    SCOPED_TRACE(c.name);
    // The capture, the shader and the counter are made afresh for each case, so the good program's
    // run cannot affect the broken one's counts.
    eng::log::LogCapture capture;
    std::optional<eng::Shader> shader;
    int builds = 0;
    const auto build = [&] {
      ++builds;
      shader.emplace(c.name, vertex, c.fragment);
    };
    // A broken program has to answer false on all three frames, not just on the one that tried to
    // build it.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(eng::detail::programReady(shader, build), c.works);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(reportsOf(capture, "shader '" + std::string(c.name) + "'"), c.works ? 0 : 1);
  }
}

}  // namespace
}  // namespace render_test
