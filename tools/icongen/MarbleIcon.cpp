/*
 * Renders the icon one pixel at a time by averaging a 4 by 4 grid of samples. Each sample is
 * mapped to sphere coordinates, shaded as a lit sphere, then overlaid with the glint. Sums are
 * kept premultiplied by alpha, so transparent samples cannot darken the rim, and are divided by
 * alpha again before being stored as bytes.
 */
#include "tools/icongen/MarbleIcon.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace icongen {
namespace {

constexpr int kSamplesPerAxis = 4;  // 16 samples a pixel smooth the rim
constexpr float kRadius = 0.42f;     // of the icon's width
constexpr glm::vec3 kGlass{0.10f, 0.32f, 0.78f};
constexpr glm::vec3 kSwirl{1.00f, 0.55f, 0.16f};
constexpr glm::vec3 kRim{0.55f, 0.80f, 1.00f};
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.55f, 0.65f, 0.75f));
constexpr glm::vec2 kGlint{-0.42f, 0.48f};  // on the sphere, radius 1, y up

struct Sample {
  glm::vec3 color{0.0f};
  float alpha = 0.0f;
};

// p: sphere coordinates, radius 1, y up.
Sample shadeMarble(glm::vec2 p) {
  const float r2 = glm::dot(p, p);
  if (r2 > 1.0f) return {};
  // Lifts p onto the front half of the unit sphere; the return above keeps the root's argument
  // from going negative.
  const glm::vec3 n(p, std::sqrt(1.0f - r2));
  const float diffuse = std::max(0.0f, glm::dot(n, kLight));
  // The whole factor 3 gives three arms and hides atan2's jump from pi to -pi; the radius term
  // bends them into a spiral.
  const float swirlBand = 0.5f + 0.5f * std::sin(3.0f * std::atan2(p.y, p.x) + 5.0f * std::sqrt(r2));
  const float swirl = glm::smoothstep(0.72f, 0.9f, swirlBand) * (1.0f - r2);
  glm::vec3 base = glm::mix(kGlass, kSwirl, swirl);
  glm::vec3 color = base * (0.28f + 0.72f * diffuse);
  const glm::vec3 half = glm::normalize(kLight + glm::vec3(0, 0, 1));
  color += glm::vec3(std::pow(std::max(0.0f, glm::dot(n, half)), 60.0f));
  color += kRim * std::pow(1.0f - n.z, 3.0f) * 0.6f;
  return {glm::clamp(color, 0.0f, 1.0f), 1.0f};
}

// The glint's intensity: two thin crossed rays fading from its centre.
float glint(glm::vec2 p) {
  const glm::vec2 d = p - kGlint;
  // The 900 keeps the ray thin: 0.05 off its axis it has dropped to about 0.1.
  const float along = std::exp(-std::abs(d.x) * 5.0f) * std::exp(-d.y * d.y * 900.0f);
  const float across = std::exp(-std::abs(d.y) * 5.0f) * std::exp(-d.x * d.x * 900.0f);
  const float core = std::exp(-glm::dot(d, d) * 120.0f);
  return std::min(1.0f, along + across + core);
}

}  // namespace

std::vector<std::uint8_t> renderMarbleIcon(int size) {
  std::vector<std::uint8_t> pixels(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      glm::vec3 premultiplied(0.0f);
      float alpha = 0.0f;
      for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
          const glm::vec2 uv((x + (sx + 0.5f) / kSamplesPerAxis) / size, (y + (sy + 0.5f) / kSamplesPerAxis) / size);
          // Image rows run downward, so y is flipped. An offset of 0.42 from the icon's centre
          // becomes 1, the sphere's edge.
          const glm::vec2 p = glm::vec2(uv.x - 0.5f, 0.5f - uv.y) / kRadius;
          Sample s = shadeMarble(p);
          const float g = glint(p);
          // The glint adds white already weighted by g, and may light samples outside the sphere.
          s.color = s.color * s.alpha + glm::vec3(g);
          s.alpha = std::max(s.alpha, g);
          premultiplied += s.color;
          alpha += s.alpha;
        }
      }
      constexpr float kSamples = kSamplesPerAxis * kSamplesPerAxis;
      premultiplied /= kSamples;
      alpha /= kSamples;
      // Over the sphere the glint can push colour above alpha, hence the clamp; fully transparent
      // pixels skip the division by zero.
      const glm::vec3 color = alpha > 0.0f ? glm::clamp(premultiplied / alpha, 0.0f, 1.0f) : glm::vec3(0.0f);
      std::uint8_t* px = &pixels[(static_cast<size_t>(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(std::lround(color[c] * 255.0f));
      px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return pixels;
}

}  // namespace icongen
