/*
 * Gives self-moving objects their time step, applies one step of motion, and reads and writes the
 * motion setting as JSON. A mover passes the seconds from moverStep on to applyMotion, so both
 * vectors are per-second rates.
 */
#include "src/objects/Vector3andSpace.h"

#include "engine/core/Time.h"

namespace game {

float moverStep(bool ignoreTimescale, float& lastRealTime) {
  // Scaled mode leaves lastRealTime untouched. In real-time mode the caller must keep it between
  // calls: with 12.0 stored and 12.5 now, the step is 0.5.
  if (!ignoreTimescale) return eng::Time::deltaTime();
  const auto now = static_cast<float>(eng::Time::realtimeSinceStartup());
  const float dt = now - lastRealTime;
  lastRealTime = now;
  return dt;
}

void applyMotion(eng::Transform& t, const Vector3andSpace& velocity, const Vector3andSpace& spin, float seconds) {
  t.translate(velocity.value * seconds, velocity.space);
  t.rotate(spin.value * seconds, spin.space);
}

}  // namespace game

namespace eng {

Json Codec<game::Vector3andSpace>::toJson(const game::Vector3andSpace& v) {
  return {{"value", Codec<Vec3>::toJson(v.value)}, {"space", v.space == Space::World ? "world" : "self"}};
}

void Codec<game::Vector3andSpace>::fromJson(game::Vector3andSpace& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail(std::string("expected {\"value\": [x, y, z], \"space\": \"self\" or \"world\"}, got ") +
                               jsonTypeName(j));
  for (const auto& [key, item] : j.items()) {
    if (key != "value" && key != "space") ctx.fail("unknown key \"" + key + "\" (expected \"value\" or \"space\")");
  }
  // Filled from defaults and assigned at the end, so a key left out resets to its default instead
  // of keeping the old value in v.
  game::Vector3andSpace out;
  if (auto it = j.find("value"); it != j.end()) {
    LoadContext::Scope s(ctx, "value");
    Codec<Vec3>::fromJson(out.value, *it, ctx);
  }
  if (auto it = j.find("space"); it != j.end()) {
    LoadContext::Scope s(ctx, "space");
    if (*it == "world") {
      out.space = Space::World;
    } else if (*it != "self") {
      ctx.fail("expected \"self\" or \"world\", got " + it->dump());
    }
  }
  v = out;
}

}  // namespace eng
