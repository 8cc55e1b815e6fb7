/*
 * Saves and loads the shake settings of a virtual camera as a JSON object.
 */
#include "engine/vcam/CameraNoise.h"

namespace eng {

Json Codec<CameraNoise>::toJson(const CameraNoise& n) {
  return {{"profile", Codec<Ref<NoiseProfile>>::toJson(n.profile)},
          {"amplitudeGain", n.amplitudeGain},
          {"frequencyGain", n.frequencyGain},
          {"enabled", n.enabled}};
}

void Codec<CameraNoise>::fromJson(CameraNoise& n, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail(std::string("expected a noise object, got ") + jsonTypeName(j));
  // Starting from defaults means an absent key gives the default value, not what n held before.
  n = CameraNoise{};
  auto read = [&](const char* key, auto& value) {
    if (auto it = j.find(key); it != j.end()) {
      // Adds the key to the error path while its value is read.
      LoadContext::Scope s(ctx, key);
      Codec<std::decay_t<decltype(value)>>::fromJson(value, *it, ctx);
    }
  };
  read("profile", n.profile);
  read("amplitudeGain", n.amplitudeGain);
  read("frequencyGain", n.frequencyGain);
  read("enabled", n.enabled);
}

}  // namespace eng
