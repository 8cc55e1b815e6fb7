// Noise profiles live in assets/vcam/<name>.json:
//   { "position": [ { "amplitude": [0.1, 0.1, 0], "frequency": [1.3, 2.1, 0] } ],
//     "rotation": [ { "amplitude": [0.8, 0.8, 0.3], "frequency": [2.7, 3.1, 1.1] } ] }
// Each layer adds amplitude * sin(2 pi frequency t + phase) on every axis.
#include "engine/vcam/NoiseProfile.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {

// A missing key gives an empty list, so a profile may shake only position or only rotation. The
// nested scopes put the key, the layer index and the field into the error path.
std::vector<NoiseLayer> readLayers(const Json& j, const char* key, LoadContext& ctx) {
  std::vector<NoiseLayer> out;
  auto it = j.find(key);
  if (it == j.end()) return out;
  LoadContext::Scope s(ctx, key);
  if (!it->is_array()) ctx.fail("expected a list of layers");
  for (size_t i = 0; i < it->size(); ++i) {
    LoadContext::Scope ls(ctx, i);
    const Json& l = (*it)[i];
    if (!l.is_object() || !l.contains("amplitude") || !l.contains("frequency"))
      ctx.fail("a layer has an \"amplitude\" and a \"frequency\"");
    NoiseLayer layer;
    {
      // The block ends this scope before "frequency" opens, so the two names are siblings in an
      // error path.
      LoadContext::Scope as(ctx, "amplitude");
      Codec<Vec3>::fromJson(layer.amplitude, l["amplitude"], ctx);
    }
    LoadContext::Scope fs(ctx, "frequency");
    Codec<Vec3>::fromJson(layer.frequency, l["frequency"], ctx);
    // One infinite or NaN value would spread through the sum into the camera's pose, so it is
    // refused at load.
    for (int a = 0; a < 3; ++a)
      if (!std::isfinite(layer.frequency[a]) || layer.frequency[a] < 0 || !std::isfinite(layer.amplitude[a]))
        ctx.fail("amplitudes must be numbers and frequencies numbers >= 0");
    out.push_back(layer);
  }
  return out;
}

// Draws a phase for each axis of each layer in a fixed order, even where the amplitude is 0. The
// same seed and layer list therefore give the same phases on every call, and only time moves the
// waves.
Vec3 sumLayers(const std::vector<NoiseLayer>& layers, double time, Random& phases) {
  constexpr double kTau = 2.0 * std::numbers::pi;
  Vec3 out{0, 0, 0};
  for (const NoiseLayer& l : layers) {
    for (int a = 0; a < 3; ++a) {
      const double phase = kTau * phases.value();
      // At 2 cycles per second and time 0.25 the angle is half a turn plus the phase. The product
      // stays in double so a long-running clock keeps its precision.
      out[a] += static_cast<float>(l.amplitude[a] * std::sin(kTau * l.frequency[a] * time + phase));
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<NoiseProfile> NoiseProfile::fromJson(const Json& j, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  if (!j.is_object()) ctx.fail("expected an object");
  auto p = std::make_unique<NoiseProfile>();
  p->position_ = readLayers(j, "position", ctx);
  p->rotation_ = readLayers(j, "rotation", ctx);
  return p;
}

std::unique_ptr<Asset> NoiseProfile::load(std::string_view name) {
  const std::string relative = "vcam/" + std::string(name) + ".json";
  const auto text = Resources::readFile(Resources::path(relative));
  if (!text) {
    log::error("noise profile {} is missing", relative);
    return nullptr;
  }
  // Parsing without exceptions yields a discarded value for bad text, which is turned into a
  // DataError below so that both kinds of failure are logged in one place.
  const Json j = Json::parse(*text, nullptr, false);
  try {
    if (j.is_discarded()) throw DataError(relative, "", "not valid JSON");
    return fromJson(j, relative);
  } catch (const DataError& e) {
    log::error("{}", e.what());
    return nullptr;
  }
}

// Position and rotation share one generator, position first, so adding a position layer also
// changes the phases of the rotation layers.
void NoiseProfile::sample(double time, uint32_t seed, float gain, Vec3& positionOffset, Vec3& rotationOffset) const {
  Random phases(seed);
  positionOffset = sumLayers(position_, time, phases) * gain;
  rotationOffset = sumLayers(rotation_, time, phases) * gain;
}

}  // namespace eng
