/*
 * Connects the interface to the frame loop and pointer routing, and turns laid-out canvases into
 * cameras and draw items. Layout, hit tests and drawing share the single UiTree, and each entry
 * point builds it for a screen size before reading it. When drawing, runs of canvases with the
 * same camera become one batch, one mesh and one orthographic view. Glyphs and pictures come from
 * the shared GlyphAtlas, which can grow or start over while a batch is being filled, so the order
 * of filling, measuring and taking the texture matters.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerRouting.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/PointerRouter.h"
#include "engine/ui/internal/UiBatch.h"
#include "engine/ui/internal/UiTree.h"

namespace eng {
namespace {

// The ids that uninstall needs to remove the hooks; `on` tells whether they are valid.
struct Installed {
  int receiver = 0, locator = 0, hook = 0;
  bool on = false;
};
Installed& installed() {
  static Installed s;
  return s;
}

// Each camera group draws in its own slice of depth so one layer bit serves all.
constexpr float kSliceDepth = 100.0f;

struct DrawState {
  detail::UiBatch batch;
  // Last frame's meshes: an unchanged interface hands the same mesh again, so
  // the renderer keeps its upload.
  std::vector<std::shared_ptr<const MeshData>> meshes;
};
DrawState& drawState() {
  static DrawState s;
  return s;
}

// An exact comparison, so a change to a single vertex, colour or uv counts as a new mesh.
bool sameMesh(const MeshData& a, const MeshData& b) {
  return a.indices == b.indices && a.positions == b.positions && a.uvs == b.uvs && a.colors == b.colors;
}

// Replaces the batch with the visible graphics of canvases firstCanvas up to, but not including,
// endCanvas. Nodes are appended in tree order, which becomes the painter's order of the triangles.
void fillBatch(detail::UiBatch& batch, const detail::UiTree& tree, size_t firstCanvas, size_t endCanvas) {
  batch.clear();
  for (size_t c = firstCanvas; c < endCanvas; ++c) {
    const detail::UiCanvasEntry& entry = tree.canvases()[c];
    for (size_t i = entry.begin; i < entry.end; ++i) {
      const detail::UiNode& n = tree.nodes()[i];
      const Graphic* g = n.graphic;
      if (!g || !g->shown()) continue;
      const Color tint = g->tint();
      // The node's alpha scales only the fourth component: a colour alpha of 0.5, a tint alpha of
      // 1 and a node alpha of 0.5 give 0.25. At zero the graphic is left out of the batch
      // altogether.
      const Vec4 color = g->color.vec() * tint.vec() * Vec4(1, 1, 1, n.alpha);
      if (color.w <= 0) continue;
      detail::UiPlacement at;
      at.world = n.world;
      at.size = n.size;
      at.color = color;
      at.canvasScale = n.canvasScale;
      batch.setClip(n.clip);
      g->appendGeometry(batch, at);
    }
  }
}

}  // namespace

void UiSystem::install() {
  // Installing again replaces the old hooks, which a reset frame loop or routing table may have dropped.
  uninstall();
  Installed& s = installed();
  detail::PointerRouter& router = detail::PointerRouter::instance();
  PointerRouting::Receiver r;
  r.down = [&router](Vec2 p) { router.down(p); };
  r.up = [&router](Vec2 p) { router.up(p); };
  r.drag = [&router](Vec2 p) { router.drag(p); };
  r.wheel = [&router](float steps) { router.wheel(steps); };
  s.receiver = PointerRouting::addReceiver(std::move(r));
  s.locator = PointerRouting::addLocator(
      [&router](GameObject& obj, std::string& why, bool& handled) { return router.locate(obj, why, handled); });
  // Before the host draws (order 100), after animation has moved things.
  s.hook = FrameLoop::instance().addHook(FramePhase::Render, [] { layout(Screen::size()); }, -100);
  s.on = true;
}

void UiSystem::uninstall() {
  Installed& s = installed();
  // Lets install call this unconditionally, and makes a second call do nothing.
  if (!s.on) return;
  PointerRouting::removeReceiver(s.receiver);
  PointerRouting::removeLocator(s.locator);
  FrameLoop::instance().removeHook(s.hook);
  // Forgets a press in progress, since its release will no longer arrive through the removed
  // receiver.
  detail::PointerRouter::instance().reset();
  s = {};
}

void UiSystem::layout(glm::ivec2 screen) { detail::UiTree::instance().build(screen); }

GameObject* UiSystem::elementAt(Vec2 p) {
  detail::UiTree& tree = detail::UiTree::instance();
  // Hit testing needs current rects, so the tree is built here rather than relying on the frame's
  // layout hook having run.
  tree.build(Screen::size());
  const int hit = tree.hit(p);
  return hit < 0 ? nullptr : tree.nodes()[static_cast<size_t>(hit)].object;
}

void appendInterface(RenderFrame& frame, glm::ivec2 screenSize) {
  // A minimised window may report zero; at least one pixel keeps the orthographic size above zero.
  screenSize = glm::max(screenSize, glm::ivec2(1));
  detail::UiTree& tree = detail::UiTree::instance();
  tree.build(screenSize);
  detail::GlyphAtlas& atlas = detail::GlyphAtlas::instance();
  DrawState& state = drawState();

  float top = 0;
  for (CameraView& cam : frame.cameras) {
    // Takes the interface bit from the scene cameras before any interface view is added, as the
    // views pushed below need it. The same pass finds a depth above them all: cameras at 0 and 5
    // give a top of 6.
    cam.cullingMask &= ~kInterfaceLayerMask;
    top = std::max(top, cam.depth + 1);
  }

  const auto& canvases = tree.canvases();
  size_t group = 0;
  for (size_t first = 0; first < canvases.size(); ++group) {
    // Only neighbouring canvases are joined, which keeps the tree's drawing order. Cameras A, A,
    // B, none make three groups.
    size_t end = first + 1;
    while (end < canvases.size() && canvases[end].camera == canvases[first].camera) ++end;
    // A full atlas started over while baking: what was batched before points at old places.
    const std::uint64_t generation = atlas.generation();
    fillBatch(state.batch, tree, first, end);
    if (atlas.generation() != generation) fillBatch(state.batch, tree, first, end);
    const Camera* after = canvases[first].camera;
    // Must advance before the empty check, or an empty group would be visited forever. The loop
    // still counts that group, so its depth slice and mesh slot stay unused.
    first = end;
    if (state.batch.empty()) continue;

    const float z = kSliceDepth * static_cast<float>(group);
    CameraView view;
    view.projection = Projection::Orthographic;
    view.orthographicSize = static_cast<float>(screenSize.y) / 2;
    // Centred on the screen with half its height as size, so one unit is one pixel. Group 1 has
    // its mesh at z 100 and its camera at z 50; clip distances 1 to 99 cover z 51 to 149 and leave
    // out the groups at 0 and 200.
    view.position = {static_cast<float>(screenSize.x) / 2, static_cast<float>(screenSize.y) / 2, z - kSliceDepth / 2};
    view.nearClip = 1;
    view.farClip = kSliceDepth - 1;
    // The batch is already in drawing order, so the interface needs no depth.
    view.clear = ClearMode::Nothing;
    view.depthTest = false;
    view.cullingMask = kInterfaceLayerMask;
    view.depth = after ? after->depth : top;
    frame.cameras.push_back(view);

    // The atlas size is read after filling, because baking may have grown the atlas and the uvs
    // must match its final size.
    auto mesh = std::make_shared<MeshData>(state.batch.toMesh(z, atlas.size()));
    if (state.meshes.size() <= group) state.meshes.resize(group + 1);
    if (!state.meshes[group] || !sameMesh(*state.meshes[group], *mesh)) state.meshes[group] = std::move(mesh);

    DrawItem item;
    item.mesh = state.meshes[group];
    item.material.transparent = true;
    item.material.lit = false;
    item.material.fog = false;
    item.material.doubleSided = true;
    // Also read after filling. If a later group makes the atlas grow or start over, this item
    // still holds the picture its own rects were batched with.
    item.material.texture = atlas.texture();
    item.layers = kInterfaceLayerMask;
    frame.items.push_back(std::move(item));
  }
}

}  // namespace eng
