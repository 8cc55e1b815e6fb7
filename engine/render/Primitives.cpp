/*
 * Builds procedural meshes by sampling surfaces into a local Builder and moving the finished
 * MeshData out. Most shapes hand grid() a callback that turns a cell corner (i, j) into a vertex,
 * and grid() does the indexing and winding. cylinder() adds cap() fans, while gem() uses facet()
 * because flat shading needs unshared corners. Shapes that go round an axis repeat their first
 * column as the last one with u = 1, so a texture wraps without running backwards over the final
 * segment.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace eng::primitives {
namespace {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

class Builder {
public:
  // The three arrays grow together, so the returned index is valid in each of them.
  std::uint32_t vertex(const Vertex& v) {
    mesh_.positions.push_back(v.position);
    mesh_.normals.push_back(v.normal);
    mesh_.uvs.push_back(v.uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }

  // Corners given clockwise as seen from the front. Triangles that collapse to a
  // point pair (sphere poles, zero-width bands) are left out.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = mesh_.positions;
    // Compares positions exactly, not indices, so points meant to coincide must be computed to
    // equal values. The vertices of a dropped triangle stay in the mesh, unused by it.
    if (p[a] == p[b] || p[b] == p[c] || p[a] == p[c]) return;
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  // A (nu + 1) x (nv + 1) vertex grid where u runs right and v runs up as seen from
  // the front, so every cell is emitted clockwise.
  template <class F> void grid(int nu, int nv, F&& at) {
    // Taken before the vertices are added, so several grids can share one builder, as the six
    // faces of a box do.
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= nv; ++j)
      for (int i = 0; i <= nu; ++i) vertex(at(i, j));
    // Rows are nu + 1 long. For a 1 x 1 grid on an empty builder, 0 and 1 are the bottom corners
    // and 2 and 3 the top ones, which gives triangles 0, 2, 3 and 0, 3, 1.
    const auto id = [&](int i, int j) { return base + static_cast<std::uint32_t>(j * (nu + 1) + i); };
    for (int j = 0; j < nv; ++j)
      for (int i = 0; i < nu; ++i) {
        triangle(id(i, j), id(i, j + 1), id(i + 1, j + 1));
        triangle(id(i, j), id(i + 1, j + 1), id(i + 1, j));
      }
  }

  // Flat-shaded triangle with its own three vertices.
  void facet(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    // For clockwise corners this cross product points to the front: (0,0,0), (0,1,0), (1,1,0) give
    // (0, 0, -1), towards a viewer looking along +z.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    // C++ leaves open which corner is appended first, but each index still names its own corner,
    // so the winding holds.
    triangle(vertex({a, n, ua}), vertex({b, n, ub}), vertex({c, n, uc}));
  }

  // Covers all indices with one sub-mesh and empties the builder, so it must be the last call. The
  // move is spelled out because returning a member would otherwise copy it.
  MeshData finish() {
    mesh_.subMeshes = {{0, static_cast<std::uint32_t>(mesh_.indices.size())}};
    return std::move(mesh_);
  }

private:
  MeshData mesh_;
};

// All three are signed unit axes; axisOf() relies on that to pick out a single component.
struct Face {
  glm::vec3 normal;
  glm::vec3 right;  // u axis seen from the front
  glm::vec3 up;     // v axis seen from the front
};

// cross(right, up) == -normal for each, which is what "clockwise from the front" needs.
constexpr Face kBoxFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

// With a unit axis this is the size of one component, whatever the sign: (1, 2, 3) along (0, 0,
// -1) gives 3.
float axisOf(glm::vec3 v, glm::vec3 axis) { return std::abs(glm::dot(v, axis)); }

// Ring point at angle `a` in the XZ plane; angles grow from +x towards +z.
glm::vec3 ring(float a, float radius, float y) { return {radius * std::cos(a), y, radius * std::sin(a)}; }

// Adds a disc as a fan with its own vertices. Sharing the side's rim would blend the vertical and
// radial normals and lose the hard edge.
void cap(Builder& b, float y, float radius, int segments, bool top) {
  const glm::vec3 n{0, top ? 1.0f : -1.0f, 0};
  const std::uint32_t centre = b.vertex({{0, y, 0}, n, {0.5f, 0.5f}});
  std::vector<std::uint32_t> rim;
  // Runs to `segments` inclusive, so rim[i + 1] exists for the last triangle of the fan.
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 p = ring(a, radius, y);
    rim.push_back(b.vertex({p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}}));
  }
  // Seen from above the rim runs anticlockwise, from below clockwise.
  for (int i = 0; i < segments; ++i) {
    if (top) b.triangle(centre, rim[i + 1], rim[i]);
    else b.triangle(centre, rim[i], rim[i + 1]);
  }
}

}  // namespace

MeshData box(glm::vec3 size) {
  Builder b;
  const glm::vec3 half = size * 0.5f;
  for (const Face& f : kBoxFaces) {
    // Face centre and the two half edges. For size (2, 4, 6) the -z face has c = (0, 0, -3), u =
    // (1, 0, 0), v = (0, 2, 0), so cell corner (0, 0) lands on (-1, -2, -3).
    const glm::vec3 c = f.normal * axisOf(half, f.normal);
    const glm::vec3 u = f.right * axisOf(half, f.right);
    const glm::vec3 v = f.up * axisOf(half, f.up);
    b.grid(1, 1, [&](int i, int j) {
      const float su = i ? 1.0f : -1.0f;
      const float sv = j ? 1.0f : -1.0f;
      return Vertex{c + su * u + sv * v, f.normal, {static_cast<float>(i), static_cast<float>(j)}};
    });
  }
  return b.finish();
}

MeshData sphere(float radius, int longitudeSegments, int latitudeSegments) {
  // Three columns are the fewest that enclose a volume, and two rows of cells are the fewest that
  // put a ring between the poles.
  const int nu = std::max(3, longitudeSegments);
  const int nv = std::max(2, latitudeSegments);
  Builder b;
  // Each pole is a whole row of vertices at one position, differing in u. A cell touching a pole
  // keeps one of its two triangles, so the default 24 x 16 sphere has 768 - 48 = 720.
  b.grid(nu, nv, [&](int i, int j) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(nu);
    const float lat = glm::pi<float>() * (static_cast<float>(j) / static_cast<float>(nv) - 0.5f);
    // Exact poles, so the collapsed triangles there are recognised and dropped.
    const float c = (j == 0 || j == nv) ? 0.0f : std::cos(lat);
    const float s = j == 0 ? -1.0f : (j == nv ? 1.0f : std::sin(lat));
    // Unit length, since c and s are the cosine and sine of the latitude; it serves as both normal
    // and direction from the centre.
    const glm::vec3 n = ring(a, c, s);
    return Vertex{n * radius, n, {static_cast<float>(i) / nu, static_cast<float>(j) / nv}};
  });
  return b.finish();
}

MeshData cylinder(float height, float radius, int segments) {
  const int n = std::max(3, segments);
  const float h = height * 0.5f;
  Builder b;
  b.grid(n, 1, [&](int i, int j) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    const glm::vec3 dir = ring(a, 1.0f, 0.0f);
    return Vertex{ring(a, radius, j ? h : -h), dir, {static_cast<float>(i) / n, static_cast<float>(j)}};
  });
  // The caps use the clamped count n, as the side does, so their rim points meet the side's.
  cap(b, h, radius, n, true);
  cap(b, -h, radius, n, false);
  return b.finish();
}

MeshData capsule(float height, float radius, int segments, int hemisphereRings) {
  const int nu = std::max(3, segments);
  const int k = std::max(1, hemisphereRings);
  const float total = std::max(height, 2.0f * radius);
  // Distance of each hemisphere's centre from the origin. Height 2 with radius 0.5 gives 0.5, so
  // the poles lie at -1 and 1. At the minimum height it is 0, the two equator rows coincide and
  // triangle() drops the band between them.
  const float shift = total * 0.5f - radius;
  Builder b;
  // Rows 0..k are the lower hemisphere, k+1..2k+1 the upper; the band between the
  // two equator rows is the straight part.
  b.grid(nu, 2 * k + 1, [&](int i, int j) {
    const bool upper = j > k;
    // The upper rows step back by one so that the equator appears twice. With k = 8, rows 8 and 9
    // both get step 8 and latitude 0, and row 17 gets step 16, the top pole.
    const int step = upper ? j - 1 : j;
    const float lat = glm::half_pi<float>() * (static_cast<float>(step) / static_cast<float>(k) - 1.0f);
    const float c = (j == 0 || j == 2 * k + 1) ? 0.0f : std::cos(lat);
    const float s = j == 0 ? -1.0f : (j == 2 * k + 1 ? 1.0f : std::sin(lat));
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(nu);
    const glm::vec3 n = ring(a, c, s);
    glm::vec3 p = n * radius;
    p.y += upper ? shift : -shift;
    // v follows height rather than row number, so the texture is not squeezed into the
    // hemispheres. By default the equator rows get 0.25 and 0.75.
    return Vertex{p, n, {static_cast<float>(i) / nu, (p.y + total * 0.5f) / total}};
  });
  return b.finish();
}

MeshData plane(float size, int segments) {
  const int n = std::max(1, segments);
  const float h = size * 0.5f;
  Builder b;
  // u runs along +x and v along +z, which is right and up when seen from above, as grid() expects.
  // The default has 121 vertices and 200 triangles.
  b.grid(n, n, [&](int i, int j) {
    const float u = static_cast<float>(i) / n;
    const float v = static_cast<float>(j) / n;
    return Vertex{{-h + size * u, 0, -h + size * v}, {0, 1, 0}, {u, v}};
  });
  return b.finish();
}

MeshData quad(glm::vec2 size) {
  const glm::vec2 h = size * 0.5f;
  Builder b;
  b.grid(1, 1, [&](int i, int j) {
    return Vertex{{i ? h.x : -h.x, j ? h.y : -h.y, 0}, {0, 0, -1}, {static_cast<float>(i), static_cast<float>(j)}};
  });
  return b.finish();
}

MeshData tube(float radius, float length, int radialSegments, int lengthSegments) {
  const int nu = std::max(3, radialSegments);
  const int nv = std::max(1, lengthSegments);
  Builder b;
  // Angles grow from +x towards +y: seen from inside, that runs right with +z up.
  b.grid(nu, nv, [&](int i, int j) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(nu);
    const float v = static_cast<float>(j) / nv;
    const glm::vec3 out{std::cos(a), std::sin(a), 0};
    // The normal is the negated outward direction, matching the inward-facing winding.
    return Vertex{out * radius + glm::vec3(0, 0, v * length), -out, {static_cast<float>(i) / nu, v}};
  });
  return b.finish();
}

MeshData gem(float radius, float height, int sides) {
  const int n = std::max(3, sides);
  const glm::vec3 top{0, height * 0.5f, 0};
  const glm::vec3 bottom{0, -height * 0.5f, 0};
  Builder b;
  for (int i = 0; i < n; ++i) {
    const float u0 = static_cast<float>(i) / n;
    const float u1 = static_cast<float>(i + 1) / n;
    const glm::vec3 g0 = ring(glm::two_pi<float>() * u0, radius, 0);
    const glm::vec3 g1 = ring(glm::two_pi<float>() * u1, radius, 0);
    // The apex takes the u midway between its two girdle points: with four sides the first facet
    // uses 0, 0.25 and 0.125. The lower facet swaps g0 and g1 because it is seen from below. Eight
    // sides give 16 facets and 48 vertices.
    b.facet(top, g1, g0, {0.5f * (u0 + u1), 1}, {u1, 0.5f}, {u0, 0.5f});
    b.facet(bottom, g0, g1, {0.5f * (u0 + u1), 0}, {u0, 0.5f}, {u1, 0.5f});
  }
  return b.finish();
}

// Lays a grid over each face of the sharp box, then pulls each point onto the surface at distance
// r from a smaller inner box. Neighbouring faces compute matching positions and normals along
// their shared border, so shading runs on smoothly.
MeshData roundedBlock(glm::vec3 size, float cornerRadius, int cornerSegments) {
  const glm::vec3 half = glm::abs(size) * 0.5f;
  // The absolute size above keeps the upper bound at zero or more, which std::clamp needs. The
  // bound in turn keeps `inner` from going negative, which would cross the clamp limits used
  // below.
  const float r = std::clamp(cornerRadius, 0.0f, std::min({half.x, half.y, half.z}));
  const int s = std::max(1, cornerSegments);
  const glm::vec3 inner = half - r;

  // Face coordinates along one axis: the rounded strip at each end is spaced so the
  // projected normals turn in equal angles.
  const auto coords = [&](float h) {
    std::vector<float> c;
    if (r <= 0.0f) return std::vector<float>{-h, h};
    // With h = 0.5, r = 0.1 and s = 2 the two loops give -0.5, -0.441, -0.4 and 0.4, 0.441, 0.5.
    // When h equals r the middle pair meets at 0 and triangle() drops that band.
    for (int j = 0; j <= s; ++j) c.push_back(-h + r - r * std::tan(glm::quarter_pi<float>() * static_cast<float>(s - j) / s));
    for (int j = 0; j <= s; ++j) c.push_back(h - r + r * std::tan(glm::quarter_pi<float>() * static_cast<float>(j) / s));
    return c;
  };

  Builder b;
  for (const Face& f : kBoxFaces) {
    const float hu = axisOf(half, f.right);
    const float hv = axisOf(half, f.up);
    const std::vector<float> cu = coords(hu);
    const std::vector<float> cv = coords(hv);
    const glm::vec3 base = f.normal * axisOf(half, f.normal);
    b.grid(static_cast<int>(cu.size()) - 1, static_cast<int>(cv.size()) - 1, [&](int i, int j) {
      const glm::vec3 q = base + f.right * cu[i] + f.up * cv[j];
      // The nearest point of the inner box. For a unit block with r = 0.1, q = (0.5, 0.5, 0.4) has
      // core (0.4, 0.4, 0.4) and normal (0.707, 0.707, 0), and moves to about (0.471, 0.471, 0.4).
      // On the flat part the offset is along the face normal and q stays in place.
      const glm::vec3 core = glm::clamp(q, -inner, inner);
      const glm::vec3 d = q - core;
      const float len = glm::length(d);
      // The offset is zero when r is 0; the face normal then stands in and the result is a sharp
      // box.
      const glm::vec3 n = len > 0.0f ? d / len : f.normal;
      const glm::vec3 p = len > 0.0f ? core + n * r : q;
      // Measured on the sharp face, before rounding. A face with no width gets 0.5 instead of
      // dividing by zero.
      const glm::vec2 uv{hu > 0 ? 0.5f + 0.5f * cu[i] / hu : 0.5f, hv > 0 ? 0.5f + 0.5f * cv[j] / hv : 0.5f};
      return Vertex{p, n, uv};
    });
  }
  return b.finish();
}

}  // namespace eng::primitives
