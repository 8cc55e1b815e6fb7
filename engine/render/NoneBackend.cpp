// None backend: no window and no GL; only a drawable size, so camera maths and
// picking still work in pure simulation.
#include <glm/common.hpp>

#include "engine/render/internal/Backends.h"

namespace eng::detail {
namespace {

class NoneContext final : public RenderContext {
public:
  explicit NoneContext(glm::ivec2 size) { setSize(size); }
  RenderBackend backend() const override { return RenderBackend::None; }
  bool hasGl() const override { return false; }
  glm::ivec2 drawableSize() const override { return size_; }
  void setSize(glm::ivec2 size) override { size_ = glm::max(size, glm::ivec2(1)); }
  void present() override { ++presents_; }
  std::uint64_t presents() const override { return presents_; }
  SDL_Window* window() const override { return nullptr; }

private:
  glm::ivec2 size_{1, 1};
  std::uint64_t presents_ = 0;
};

}  // namespace

std::unique_ptr<RenderContext> createNoneContext(const RenderContextDef& def) {
  return std::make_unique<NoneContext>(def.size);
}

}  // namespace eng::detail
