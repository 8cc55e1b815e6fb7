/*
 * Holds one set of sky, fog and ambient settings for the whole process. load() lays a scene
 * section over it, and environment() flattens it together with the first light into plain values
 * for the renderer.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Codec.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/render/Light.h"

namespace eng {
namespace {

// Leaves `out` alone when the key is absent, which is what lets a section be partial.
template <class T> void read(const nlohmann::json& section, const char* key, T& out, LoadContext& ctx) {
  if (!section.contains(key)) return;
  LoadContext::Scope s(ctx, key);
  Codec<T>::fromJson(out, section[key], ctx);
}

}  // namespace

RenderSettings::State& RenderSettings::state() {
  // Built on first use, so it does not depend on the order in which other statics are initialised.
  static State s;
  return s;
}

void RenderSettings::load(const nlohmann::json& section, LoadContext& ctx) {
  if (!section.is_object()) ctx.fail("renderSettings must be an object");
  for (const auto& [key, value] : section.items())
    if (key != "skybox" && key != "fog" && key != "fogColor" && key != "fogStartDistance" &&
        key != "fogEndDistance" && key != "ambientLight" && key != "ambientIntensity")
      ctx.fail("unknown render setting '" + key + "'");
  // Decodes into a copy, so if a read throws midway the live settings stay as they were.
  State next = state();
  read(section, "skybox", next.skybox, ctx);
  read(section, "fog", next.fog, ctx);
  read(section, "fogColor", next.fogColor, ctx);
  read(section, "fogStartDistance", next.fogStart, ctx);
  read(section, "fogEndDistance", next.fogEnd, ctx);
  read(section, "ambientLight", next.ambient, ctx);
  read(section, "ambientIntensity", next.ambientIntensity, ctx);
  state() = next;
}

Environment RenderSettings::environment() {
  const State& s = state();
  Environment env;
  if (Material* sky = s.skybox.get()) {
    env.sky = true;
    env.skyTop = sky->getColor("_TopColor").vec();
    env.skyHorizon = sky->getColor("_HorizonColor").vec();
    env.skyBottom = sky->getColor("_BottomColor").vec();
    env.skyTint = sky->hasProperty("_Tint") ? sky->getColor("_Tint").vec() : sky->getColor("_SkyTint").vec();
    env.skyExponent = sky->hasProperty("_Exponent") ? sky->getFloat("_Exponent") : 1.0f;
  } else {
    // A camera that clears to the sky then falls back to its background colour.
    env.sky = false;
  }
  env.fog = s.fog;
  env.fogColor = s.fogColor.vec();
  env.fogStart = s.fogStart;
  env.fogEnd = s.fogEnd;
  env.ambientColor = glm::vec3(s.ambient.vec());
  env.ambientIntensity = s.ambientIntensity;
  if (Light* light = Light::first()) {
    env.lightDirection = light->transform().forward();
    env.lightColor = glm::vec3(light->color.vec());
    env.lightIntensity = light->intensity;
  } else {
    // Environment starts with an intensity of 1, so without this a scene with no light would still
    // be lit by the default direction.
    env.lightIntensity = 0.0f;
  }
  return env;
}

}  // namespace eng
