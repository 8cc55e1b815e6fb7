/*
 * Rolls the piece at random when zAxis is set, then spawns more pieces from the template of its
 * own name, each turned by a different multiple of kCopyRoll. The count comes from the name's
 * ending if it has one, otherwise from insttN. Each copy loses this component so that it does not
 * copy itself in turn.
 */
#include "src/objects/RandomRotaInstt.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

// Both ends are drawn, giving 16 rolls: with zAxis = 22.5 they run from 0 to 337.5 degrees, one
// full turn without a repeat.
constexpr int kRollSteps = 15;
constexpr float kCopyRoll = 22.5f;

// The character `back` places from the end, or 0 past the start.
char fromEnd(std::string_view name, size_t back) { return back <= name.size() ? name[name.size() - back] : '\0'; }

std::optional<int> number(std::string_view digits) {
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole text must be digits, so a partly numeric ending such as "3a" gives nothing.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace

// The 'i' must stand right before one or two final characters, with '_' directly before it or one
// place further: "ring_i3" gives 3 and "ring_xi12" gives 12, while "ring_i123" gives nothing.
std::optional<int> RandomRotaInstt::copiesNamedIn(std::string_view name) {
  if (fromEnd(name, 2) == 'i' && (fromEnd(name, 3) == '_' || fromEnd(name, 4) == '_'))
    return number(name.substr(name.size() - 1));
  if (fromEnd(name, 3) == 'i' && (fromEnd(name, 4) == '_' || fromEnd(name, 5) == '_'))
    return number(name.substr(name.size() - 2));
  return std::nullopt;
}

void RandomRotaInstt::start() {
  basic = marble::stageRoot();
  if (zAxis != 0) {
    const eng::Vec3 local = transform().localEulerAngles();
    const int steps = eng::Random::global().rangeInclusive(0, kRollSteps);
    transform().setEulerAngles({local.x, local.y, zAxis * static_cast<float>(steps)});
  }
  // A number in the name overrides the stored insttN.
  if (const auto named = copiesNamedIn(gameObject().name())) insttN = *named;
  // Copied from the template of the same name, so the copies are fresh pieces, not copies of a rolled one.
  const std::string templateName = gameObject().name();
  // Counts the field itself down to 0, so three copies are turned by 67.5, 45 and 22.5 degrees. A
  // failed spawn ends the loop early.
  for (; insttN > 0; --insttN) {
    eng::GameObject* copy =
        marble::spawn(templateName, transform().position(), transform().rotation(), basic.get(), true);
    if (!copy) return;
    if (auto* ring = copy->getComponent<RandomRotaInstt>()) {
      // Disabled first, so the copy's own start does not run before the destruction takes effect.
      ring->setEnabled(false);
      eng::destroy(ring);
    }
    const eng::Vec3 e = copy->transform().localEulerAngles();
    copy->transform().setLocalEulerAngles({e.x, e.y, e.z + static_cast<float>(insttN) * kCopyRoll});
  }
}

void RandomRotaInstt::reflect(eng::TypeBuilder<RandomRotaInstt>& b) {
  b.field("zAxis", &RandomRotaInstt::zAxis)
      .field("insttN", &RandomRotaInstt::insttN)
      .field("basic", &RandomRotaInstt::basic);
}

}  // namespace game
