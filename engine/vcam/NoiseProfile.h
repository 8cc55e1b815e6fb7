#pragma once
// A camera shake: layers of sine waves on position (units) and rotation
// (degrees) per axis. Phases come from a seed, so a shake repeats exactly.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Codec.h"
#include "engine/core/Math.h"

namespace eng {

struct NoiseLayer {
  Vec3 amplitude{0, 0, 0};
  Vec3 frequency{0, 0, 0};  // cycles per second
};

class NoiseProfile final : public Asset {
public:
  static std::unique_ptr<NoiseProfile> fromJson(const Json& j, const std::string& file);
  static std::unique_ptr<Asset> load(std::string_view name);

  // Offsets at `time` seconds of the noise clock, amplitudes scaled by `gain`.
  void sample(double time, uint32_t seed, float gain, Vec3& positionOffset, Vec3& rotationOffset) const;

private:
  std::vector<NoiseLayer> position_;
  std::vector<NoiseLayer> rotation_;
};

}  // namespace eng
