/*
 * Places the backdrop at a fixed position and gives it a random scale, once at start.
 */
#include "src/objects/planeBg.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {
namespace {
constexpr eng::Vec3 kDepth{0, -34.08757f, 0};
}

void planeBg::start() {
  transform().setPosition(kDepth);
  eng::Random& r = eng::Random::global();
  // Each axis has its own draw, so the proportions vary too.
  const float x = r.range(1, 2.5f);
  const float y = r.range(0.5f, 2.5f);
  const float z = r.range(1, 2.5f);
  transform().setLocalScale({x, y, z});
}

void planeBg::reflect(eng::TypeBuilder<planeBg>&) {}

}  // namespace game
