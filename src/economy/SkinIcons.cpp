/*
 * Paints marble icons in code instead of reading them from image files. The installed sprite
 * loader asks skinIcon first and falls back to the normal sprite load for names the colour table
 * lacks. An icon is a two-coloured disc in a square RGBA picture, filled pixel by pixel, with its
 * edge softened through alpha.
 */
#include "src/economy/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Color.h"

namespace game {
namespace {

struct IconColours {
  const char* skin;
  eng::Color body;
  eng::Color band;
};

constexpr IconColours kIcons[] = {
    {"marble", {0.25f, 0.66f, 0.96f, 1}, {1, 1, 1, 1}},       {"rr_car_basic", {0.25f, 0.66f, 0.96f, 1}, {0.9f, 0.22f, 0.2f, 1}},
    {"mb_pig", {1, 0.7f, 0.78f, 1}, {0.85f, 0.45f, 0.55f, 1}},
    {"mb_snow", {0.96f, 0.97f, 1, 1}, {0.7f, 0.85f, 1, 1}},   {"mb_gold", {0.96f, 0.77f, 0.26f, 1}, {1, 0.96f, 0.75f, 1}},
    {"mb_lava", {0.82f, 0.23f, 0.08f, 1}, {0.16f, 0.1f, 0.08f, 1}}, {"mb_mint", {0.37f, 0.9f, 0.69f, 1}, {1, 1, 1, 1}},
    {"mb_night", {0.16f, 0.16f, 0.43f, 1}, {0.6f, 0.94f, 1, 1}}, {"mb_candy", {1, 0.5f, 0.78f, 1}, {1, 1, 1, 1}},
    {"mb_stone", {0.54f, 0.56f, 0.6f, 1}, {0.31f, 0.32f, 0.35f, 1}},
};

// Clamping before scaling keeps a value outside 0 to 1 from wrapping in the byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::unique_ptr<eng::Sprite> skinIcon(std::string_view skin) {
  // The collection names its icons by their old resource folder.
  constexpr std::string_view kFolder = "sprite/mbIcons/";
  if (skin.starts_with(kFolder)) skin.remove_prefix(kFolder.size());
  const auto it = std::find_if(std::begin(kIcons), std::end(kIcons), [&](const IconColours& c) { return skin == c.skin; });
  // Null tells the loader that the name is not in the table, so it loads the sprite as usual.
  if (it == std::end(kIcons)) return nullptr;
  constexpr int kSize = 128;
  constexpr float kRadius = kSize / 2.0f - 2.0f;
  auto img = std::make_shared<eng::ImageData>();
  img->width = img->height = kSize;
  img->rgba.resize(static_cast<size_t>(kSize * kSize * 4));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The added half samples at the pixel's centre, which keeps the disc symmetric: x = 0 gives
      // -63.5 and x = 127 gives 63.5.
      const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
      const float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
      // The edge fades over one pixel around the radius of 62: a distance of 61.5 or less gives 1,
      // 62 gives 0.5, and 62.5 or more gives 0.
      const float coverage = std::clamp(kRadius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
      // A tilted band across the middle, and a glint at the upper left.
      const bool band = std::abs(dy - 0.35f * dx) < kSize * 0.09f;
      const bool glint = std::hypot(dx + kSize * 0.2f, dy + kSize * 0.2f) < kSize * 0.08f;
      // The glint and the band overlap slightly, so the order matters: the glint is tested first
      // and stays whole.
      const eng::Color c = glint ? eng::Color(1, 1, 1, 1) : (band ? it->band : it->body);
      auto* px = &img->rgba[static_cast<size_t>((y * kSize + x) * 4)];
      px[0] = channel(c.r);
      px[1] = channel(c.g);
      px[2] = channel(c.b);
      // Only alpha carries the soft edge; the colour bytes are not multiplied by it, and pixels
      // outside the disc keep a colour at alpha 0.
      px[3] = channel(coverage);
    }
  auto s = std::make_unique<eng::Sprite>();
  s->picture = std::move(img);
  return s;
}

void installSkinIcons() {
  eng::Assets::registerLoader(typeid(eng::Sprite), [](std::string_view name) -> std::unique_ptr<eng::Asset> {
    if (auto icon = skinIcon(name)) return icon;
    return eng::Sprite::load(name);
  });
}

}  // namespace game
