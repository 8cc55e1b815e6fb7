/*
 * Draws the built-in sprite shapes in code. generate picks a distance function by name and shade
 * samples it at each pixel centre to make a white picture whose alpha is the shape. load is the
 * asset entry point and adds an error message for unknown names.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Coverage of each pixel of a size x size picture, from a signed distance
// (negative inside) measured in pixels at the pixel's centre.
std::shared_ptr<const ImageData> shade(int size, const std::function<float(float, float)>& distance) {
  auto img = std::make_shared<ImageData>();
  img->width = img->height = size;
  img->rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The edge fades over one pixel: distance -0.5 is opaque, 0 is half covered (alpha 128) and
      // 0.5 is clear.
      const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      auto* px = &img->rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      // White even where alpha is 0, so filtering across the edge brings in no dark fringe and the
      // graphic's colour shows unchanged.
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  return img;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::generate(std::string_view shape) {
  auto s = std::make_unique<Sprite>();
  if (shape == "white") {
    s->picture = shade(8, [](float, float) { return -1.0f; });
  } else if (shape == "circle") {
    constexpr int kSize = 128;
    s->picture = shade(kSize, [](float x, float y) {
      // Radius 63 in a half-size of 64, which leaves room for the soft edge inside the picture.
      return std::hypot(x - kSize / 2.0f, y - kSize / 2.0f) - kSize / 2.0f + 1.0f;
    });
  } else if (shape == "ring") {
    // A circle's outline: the "off" face of round switches.
    constexpr int kSize = 128;
    constexpr float kWidth = 12.0f;
    s->picture = shade(kSize, [](float x, float y) {
      const float r = std::hypot(x - kSize / 2.0f, y - kSize / 2.0f);
      // A band 12 wide around radius 57, so it runs from 51 to 63.
      return std::abs(r - (kSize / 2.0f - 1.0f - kWidth / 2.0f)) - kWidth / 2.0f;
    });
  } else if (shape == "star") {
    // A five-pointed star, point up: the distance to its edge after folding
    // the plane into one of its ten half-arms.
    constexpr int kSize = 128;
    // Static because std::clamp takes it by reference, which a lambda without captures can do only
    // with a static.
    static constexpr float kOuter = kSize / 2.0f - 2.0f;
    static constexpr float kInnerRatio = 0.45f;
    s->picture = shade(kSize, [](float x, float y) {
      const Vec2 k1(0.809016994f, -0.587785252f);
      const Vec2 k2(-k1.x, k1.y);
      Vec2 p(std::abs(x - kSize / 2.0f), kSize / 2.0f - y);
      // Reflects points lying on the positive side of a fold line; k1 and k2 must stay unit length
      // for this to be a true mirror.
      p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
      p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
      p.x = std::abs(p.x);
      p.y -= kOuter;
      // From the tip to the inner corner, for a star of radius 1; h scales it up to kOuter.
      const Vec2 ba = kInnerRatio * Vec2(-k1.y, k1.x) - Vec2(0, 1);
      const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, kOuter);
      const float side = p.y * ba.x - p.x * ba.y;
      return glm::length(p - ba * h) * (side < 0 ? -1.0f : 1.0f);
    });
  } else if (shape == "rounded") {
    constexpr int kSize = 64;
    constexpr float kRadius = 20.0f;
    s->picture = shade(kSize, [](float x, float y) {
      // The corner circles are centred 11 from the middle on both axes, so the straight sides lie
      // at 31.
      const float h = kSize / 2.0f - 1.0f - kRadius;
      const float dx = std::max(std::abs(x - kSize / 2.0f) - h, 0.0f);
      const float dy = std::max(std::abs(y - kSize / 2.0f) - h, 0.0f);
      return std::hypot(dx, dy) - kRadius;
    });
    // The curve ends 21 pixels in (margin 1 plus radius 20); 22 puts the cut on the straight part,
    // which can stretch without bending the corner.
    s->border = Vec4(kRadius + 2.0f);
  } else {
    return nullptr;
  }
  return s;
}

std::unique_ptr<Asset> Sprite::load(std::string_view name) {
  if (auto s = generate(name)) return s;
  log::error("no sprite named '{}' (generated: white, rounded, circle, ring, star)", name);
  return nullptr;
}

}  // namespace eng
