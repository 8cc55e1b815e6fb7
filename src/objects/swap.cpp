/*
 * Gives each gem box a single roll at start to be replaced by a runner at its own position and
 * rotation.
 */
#include "src/objects/swap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr const char* kRunner = "rr_GemBoxRunner";

bool isGemBox(const std::string& name) { return name == "rr_GemBox" || name == "rr_GemBox_r"; }

}  // namespace

void swap::start() {
  // The name is tested first, so other objects draw no random number; with swapRange at 12, one
  // value in twelve passes.
  if (!isGemBox(gameObject().name()) || eng::Random::global().rangeExclusive(0, swapRange) != 0) return;
  // The box is destroyed only if spawn reports success, so a failed spawn leaves it standing.
  if (marble::spawn(kRunner, transform().position(), transform().rotation(), marble::stageRoot(), true))
    eng::destroy(&gameObject());
}

void swap::reflect(eng::TypeBuilder<swap>& b) { b.field("swapRange", &swap::swapRange); }

}  // namespace game
