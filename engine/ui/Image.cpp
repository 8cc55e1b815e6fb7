/*
 * Turns an image's settings into quads and triangles for one frame. appendGeometry builds a
 * Painter for the call, holding the placement, the batch and the picture's place in the atlas, and
 * passes it to the routine for the image type. Those routines work in element coordinates, with
 * the origin at the rect's centre and y up, and Painter converts their points to screen positions
 * and atlas pixels. The enum tables give the names under which the image and fill types are stored
 * as JSON.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/internal/UiBatch.h"

namespace eng {
namespace {

constexpr detail::EnumName<ImageType> kTypes[] = {
    {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
constexpr detail::EnumName<FillMethod> kMethods[] = {
    {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}};

using detail::UiVertex;

// Maps element points to atlas pixels over the sprite's picture (or to the
// white block when there is none).
struct Painter {
  // Held by reference, so a Painter must not outlive the appendGeometry call that made it.
  const detail::UiPlacement& at;
  detail::UiBatch& batch;
  std::optional<glm::ivec4> picture;
  glm::vec2 white;

  Vec2 lo() const { return -at.size * 0.5f; }

  // The picture is stretched over the whole rect, so a point keeps its texel whatever part of the
  // rect is drawn: a partial fill reveals the picture and does not squeeze it. Atlas y runs down,
  // hence 1 - t.y: the bottom-left corner has t = (0, 0) and maps to (x, y + height). Without a
  // picture all points share one white texel and the colour shows flat.
  Vec2 uvOf(Vec2 local) const {
    if (!picture) return white;
    const Vec2 t = (local - lo()) / glm::max(at.size, Vec2(1e-6f));
    return {static_cast<float>(picture->x) + t.x * static_cast<float>(picture->z),
            static_cast<float>(picture->y) + (1.0f - t.y) * static_cast<float>(picture->w)};
  }
  UiVertex vertex(Vec2 local, Vec2 uv) const { return {at.toScreen(local), uv, at.color}; }
  UiVertex vertex(Vec2 local) const { return vertex(local, uvOf(local)); }

  void rect(Vec2 a, Vec2 b) const {
    batch.addQuad(vertex({a.x, a.y}), vertex({b.x, a.y}), vertex({b.x, b.y}), vertex({a.x, b.y}));
  }
};

// Cuts the rect into nine cells at the borders. Needs p.picture to be set and a size above zero;
// appendGeometry checks both.
void sliced(const Painter& p, const Sprite& sprite) {
  const Vec2 size = p.at.size;
  Vec4 border = glm::max(sprite.border, Vec4(0));
  // Borders that do not fit shrink together, so the corners still meet.
  const float sx = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
  const float sy = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
  const Vec2 lo = -size * 0.5f, hi = size * 0.5f;
  // Two borders of 22 on a width of 30 are scaled by 30/44 to 15 each, which leaves the middle
  // column no width.
  const std::array<float, 4> xs{lo.x, lo.x + border.x * sx, hi.x - border.z * sx, hi.x};
  const std::array<float, 4> ys{lo.y, lo.y + border.y * sy, hi.y - border.w * sy, hi.y};
  const glm::ivec4 pic = *p.picture;
  // The texture cuts use the unshrunk borders, so a shrunken corner still shows its whole corner
  // of the picture, only smaller.
  const std::array<float, 4> us{static_cast<float>(pic.x), pic.x + border.x, pic.x + pic.z - border.z,
                                static_cast<float>(pic.x + pic.z)};
  // Atlas rows run downwards: the bottom of the rect is the picture's last row.
  const std::array<float, 4> vs{static_cast<float>(pic.y + pic.w), pic.y + pic.w - border.y, pic.y + border.w,
                                static_cast<float>(pic.y)};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops cells with no area, which come from a zero border or from borders that fill the
      // rect.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      p.batch.addQuad(p.vertex({xs[i], ys[j]}, {us[i], vs[j]}), p.vertex({xs[i + 1], ys[j]}, {us[i + 1], vs[j]}),
                      p.vertex({xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}),
                      p.vertex({xs[i], ys[j + 1]}, {us[i], vs[j + 1]}));
    }
}

// Where the ray from the centre at `angle` leaves the rect.
Vec2 edgePoint(float angle, Vec2 half) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  // The nearer of the two sides wins. A direction almost parallel to a side skips it to avoid
  // dividing by nearly zero; the other component is then close to 1, so t is always set.
  float t = std::numeric_limits<float>::max();
  if (std::abs(d.x) > 1e-7f) t = std::min(t, half.x / std::abs(d.x));
  if (std::abs(d.y) > 1e-7f) t = std::min(t, half.y / std::abs(d.y));
  return d * t;
}

// Draws the swept part as a fan of triangles from the centre to a rim made of the start point, the
// corners passed and the end point. From the bottom, clockwise, with amount 0.5 on a square, the
// corners lie at 0.125 (bottom left), 0.375 (top left), 0.625 and 0.875; the first two are kept,
// giving three triangles. Expects an amount between 0 and 1, as filled handles both ends itself.
void radial(const Painter& p, float amount, int origin, bool clockwise) {
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  const Vec2 half = p.at.size * 0.5f;
  const float start = (std::clamp(origin, 0, 3) - 1) * (kTau / 4);  // bottom, right, top, left
  const float sign = clockwise ? -1.0f : 1.0f;
  // The corners the sweep passes, by how far along the sweep they lie.
  std::array<std::pair<float, Vec2>, 4> corners;
  size_t n = 0;
  for (Vec2 c : {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y), Vec2(half.x, -half.y)}) {
    // fmod keeps the sign of its first argument, so negative results are moved up by a full turn
    // before scaling to 0..1.
    float t = std::fmod(sign * (std::atan2(c.y, c.x) - start), kTau);
    if (t < 0) t += kTau;
    t /= kTau;
    if (t > 0 && t < amount) corners[n++] = {t, c};
  }
  // Insertion sort of at most four corners; out of sweep order, the fan's triangles would overlap.
  for (size_t i = 1; i < n; ++i)
    for (size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) std::swap(corners[j], corners[j - 1]);
  // Six is the most the rim can hold: both ends and four corners.
  std::array<Vec2, 6> rim;
  size_t m = 0;
  rim[m++] = edgePoint(start, half);
  for (size_t i = 0; i < n; ++i) rim[m++] = corners[i].second;
  rim[m++] = edgePoint(start + sign * amount * kTau, half);
  const UiVertex centre = p.vertex({0, 0});
  for (size_t i = 0; i + 1 < m; ++i) {
    const UiVertex tri[3] = {centre, p.vertex(rim[i]), p.vertex(rim[i + 1])};
    p.batch.addPolygon(tri);
  }
}

void filled(const Painter& p, const Image& img) {
  const float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
  // Written this way round so that a NaN amount also draws nothing.
  if (!(amount > 0)) return;
  const Vec2 lo = -p.at.size * 0.5f, hi = p.at.size * 0.5f;
  if (amount >= 1) {
    p.rect(lo, hi);
    return;
  }
  switch (img.fillMethod) {
    case FillMethod::Horizontal:
      // Origin 1 fills from the far side; other values count as 0. At width 200 and amount 0.25
      // this covers x from 50 to 100.
      if (img.fillOrigin == 1) p.rect({hi.x - amount * p.at.size.x, lo.y}, hi);
      else p.rect(lo, {lo.x + amount * p.at.size.x, hi.y});
      break;
    case FillMethod::Vertical:
      if (img.fillOrigin == 1) p.rect({lo.x, hi.y - amount * p.at.size.y}, hi);
      else p.rect(lo, {hi.x, lo.y + amount * p.at.size.y});
      break;
    case FillMethod::Radial360: radial(p, amount, img.fillOrigin, img.fillClockwise); break;
  }
}

}  // namespace

Json Codec<ImageType>::toJson(ImageType t) { return detail::enumToJson<ImageType>(t, kTypes); }
void Codec<ImageType>::fromJson(ImageType& t, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<ImageType>(t, j, ctx, kTypes);
}
Json Codec<FillMethod>::toJson(FillMethod m) { return detail::enumToJson<FillMethod>(m, kMethods); }
void Codec<FillMethod>::fromJson(FillMethod& m, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<FillMethod>(m, j, ctx, kMethods);
}

void Image::appendGeometry(detail::UiBatch& batch, const detail::UiPlacement& at) const {
  // The routines below divide by the size or by border sums compared with it, so an empty rect
  // stops here.
  if (at.size.x <= 0 || at.size.y <= 0) return;
  detail::GlyphAtlas& atlas = detail::GlyphAtlas::instance();
  const Sprite* s = sprite.get();
  Painter p{at, batch, s ? atlas.image(s->picture) : std::nullopt, atlas.whiteUv()};
  switch (type) {
    case ImageType::Simple: p.rect(-at.size * 0.5f, at.size * 0.5f); break;
    case ImageType::Sliced:
      // Without a picture there are no borders to keep, and one plain quad does.
      if (p.picture) sliced(p, *s);
      else p.rect(-at.size * 0.5f, at.size * 0.5f);
      break;
    case ImageType::Filled: filled(p, *this); break;
  }
}

void Image::reflect(TypeBuilder<Image>& b) {
  b.inherits<Graphic>()
      .field("sprite", &Image::sprite)
      .field("imageType", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise);
}

}  // namespace eng
