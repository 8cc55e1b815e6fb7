#pragma once
// The shake channel of a virtual camera.
//   JSON: { "profile": "kel_rigNoiseShake", "amplitudeGain": 1, "frequencyGain": 1, "enabled": true }
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/vcam/NoiseProfile.h"

namespace eng {

struct CameraNoise {
  Ref<NoiseProfile> profile;
  float amplitudeGain = 1;
  float frequencyGain = 1;
  bool enabled = true;

  bool active() const { return enabled && profile && amplitudeGain != 0; }
};

template <> struct Codec<CameraNoise> {
  static Json toJson(const CameraNoise& n);
  static void fromJson(CameraNoise& n, const Json& j, LoadContext& ctx);
};

}  // namespace eng
