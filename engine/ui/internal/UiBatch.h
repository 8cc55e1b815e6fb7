#pragma once
// Collects the interface's triangles for one camera in painter's order, in
// screen pixels, clipped to the current mask rect. Texture coordinates are
// atlas pixels until the mesh is taken, because the atlas may still grow
// while later elements bake their glyphs.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace eng::detail {

struct UiVertex {
  Vec2 pos{0, 0};  // screen pixels
  Vec2 uv{0, 0};   // atlas pixels, y down from the atlas's top row
  Vec4 color{1, 1, 1, 1};
};

// Where a graphic sits this frame.
struct UiPlacement {
  Mat4 world{1.0f};  // element units (origin at the rect's centre) to screen pixels
  Vec2 size{0, 0};   // the rect in element units
  Vec4 color{1, 1, 1, 1};
  float canvasScale = 1;  // screen pixels per reference unit on this canvas

  Vec2 toScreen(Vec2 local) const { return Vec2(world * Vec4(local, 0, 1)); }
  // No rotation or shear: glyphs can be snapped to whole pixels.
  bool axisAligned() const { return world[0][1] == 0 && world[1][0] == 0; }
};

class UiBatch {
public:
  void clear();
  // xmin, ymin, xmax, ymax in screen pixels; nullopt draws unclipped.
  void setClip(std::optional<Vec4> rect) { clip_ = rect; }
  // A convex polygon in screen pixels, wound either way.
  void addPolygon(std::span<const UiVertex> points);
  void addQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    const UiVertex q[4] = {a, b, c, d};
    addPolygon(q);
  }
  bool empty() const { return indices_.empty(); }
  size_t triangleCount() const { return indices_.size() / 3; }
  // The triangles at depth `z`, texture coordinates divided by the atlas size.
  MeshData toMesh(float z, glm::ivec2 atlasSize) const;

private:
  void emit(std::span<const UiVertex> points);

  std::optional<Vec4> clip_;
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace eng::detail
