/*
 * Gathers convex polygons into one vertex and index list, cutting each against the clip rect in
 * force when it is added. addPolygon takes the cheap ways out first, dropping what lies outside
 * and passing on whole what lies inside, and clips only what crosses an edge. Triangles keep the
 * order of the calls, and toMesh copies them out without emptying the batch.
 */
#include "engine/ui/internal/UiBatch.h"

#include <algorithm>
#include <array>

namespace eng::detail {
namespace {

// A convex polygon clipped by four half-planes has at most four more corners.
constexpr size_t kMaxPoints = 16;
using Polygon = std::array<UiVertex, kMaxPoints>;

UiVertex mix(const UiVertex& a, const UiVertex& b, float t) {
  return {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// Keeps the part of `in` where sign * (pos[axis] - limit) <= 0.
size_t clipEdge(const Polygon& in, size_t n, Polygon& out, int axis, float limit, float sign) {
  // A corner on the limit is kept and adds no crossing, so it is not doubled. For limit 0 and sign
  // -1, an edge from x = -2 to x = 6 has da = 2 and db = -6, so t = 0.25 and the new corner lands
  // at x = 0.
  size_t m = 0;
  for (size_t i = 0; i < n; ++i) {
    const UiVertex& a = in[i];
    const UiVertex& b = in[(i + 1) % n];
    const float da = sign * (a.pos[axis] - limit);
    const float db = sign * (b.pos[axis] - limit);
    if (da <= 0) out[m++] = a;
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out[m++] = mix(a, b, da / (da - db));
  }
  return m;
}

}  // namespace

void UiBatch::clear() {
  vertices_.clear();
  indices_.clear();
  clip_.reset();
}

void UiBatch::emit(std::span<const UiVertex> points) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), points.begin(), points.end());
  // A fan around the first point, which needs a convex outline: four points give 0,1,2 and 0,2,3,
  // offset by base.
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void UiBatch::addPolygon(std::span<const UiVertex> points) {
  if (points.size() < 3 || points.size() > 8) return;
  if (!clip_) {
    emit(points);
    return;
  }
  Vec2 lo = points[0].pos, hi = points[0].pos;
  for (const UiVertex& p : points) {
    lo = glm::min(lo, p.pos);
    hi = glm::max(hi, p.pos);
  }
  const Vec4 c = *clip_;
  if (hi.x <= c.x || hi.y <= c.y || lo.x >= c.z || lo.y >= c.w) return;
  if (lo.x >= c.x && lo.y >= c.y && hi.x <= c.z && hi.y <= c.w) {
    emit(points);
    return;
  }
  // The four passes swap buffers, so the result ends up in a. Eight corners can grow to twelve,
  // within kMaxPoints. A clip rect with min above max leaves no corners and nothing is emitted.
  Polygon a{}, b{};
  std::copy(points.begin(), points.end(), a.begin());
  size_t n = points.size();
  n = clipEdge(a, n, b, 0, c.x, -1.0f);
  n = clipEdge(b, n, a, 0, c.z, 1.0f);
  n = clipEdge(a, n, b, 1, c.y, -1.0f);
  n = clipEdge(b, n, a, 1, c.w, 1.0f);
  if (n >= 3) emit(std::span<const UiVertex>(a.data(), n));
}

MeshData UiBatch::toMesh(float z, glm::ivec2 atlasSize) const {
  MeshData m;
  const size_t n = vertices_.size();
  m.positions.reserve(n);
  m.uvs.reserve(n);
  m.colors.reserve(n);
  const Vec2 inv(1.0f / static_cast<float>(std::max(atlasSize.x, 1)), 1.0f / static_cast<float>(std::max(atlasSize.y, 1)));
  for (const UiVertex& v : vertices_) {
    m.positions.emplace_back(v.pos, z);
    // Textures sample (0, 0) at the picture's bottom-left; atlas rows count from the top.
    m.uvs.emplace_back(v.uv.x * inv.x, 1.0f - v.uv.y * inv.y);
    m.colors.push_back(v.color);
  }
  m.normals.assign(n, glm::vec3(0, 0, -1));
  m.indices = indices_;
  return m;
}

}  // namespace eng::detail
