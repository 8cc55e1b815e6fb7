/*
 * Walks the active scene's root canvases in drawing order and flattens their objects into one node
 * list, writing positions back to the Transforms on the way. build sorts and places the roots,
 * visit appends a node and recurses with what children inherit, and place solves one rect from its
 * anchors, its grid cell or its scroll view. Each node is appended before its children, so a
 * parent's world matrix and a scroll view's own node are ready when content below needs them. hit
 * and indexOf read the list left by the last build, whose nodes hold plain pointers to the
 * objects.
 */
#include "engine/ui/internal/UiTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace eng::detail {
namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Screen bounds of a node's rect.
Vec4 screenBounds(const Mat4& world, Vec2 size) {
  // All four corners are needed because the node may be rotated: a 100 by 100 square turned by 45
  // degrees gets bounds about 141 wide.
  const Vec2 h = size * 0.5f;
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (Vec2 c : {Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y), Vec2(-h.x, h.y)}) {
    const Vec2 p(world * Vec4(c, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

// No clip yet means b alone. Rects that do not overlap give a min above the max, which is kept on
// purpose as it is: contains then refuses every point.
std::optional<Vec4> intersect(const std::optional<Vec4>& a, Vec4 b) {
  if (!a) return b;
  return Vec4(std::max(a->x, b.x), std::max(a->y, b.y), std::min(a->z, b.z), std::min(a->w, b.w));
}

// Sibling indices from the root down, compared element by element: {0, 2} sorts before {0, 2, 1},
// and both before {1}, which is parents first and then earlier siblings.
std::vector<int> hierarchyKey(const GameObject& obj) {
  std::vector<int> key;
  for (const Transform* t = &obj.transform(); t; t = t->parent()) key.push_back(t->siblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

// A canvas inside another live canvas is part of that one's tree.
bool isRootCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (const Canvas* up = t->gameObject().getComponent<Canvas>(); up && up->isActiveAndEnabled()) return false;
  return true;
}

// Centres the canvas on the screen, keeping its z, and sets a local scale that cancels the
// parent's. Under a parent scaled by 2, a canvas scale of 3 becomes a local 1.5; an axis the
// parent flattens to 0 gets 0 instead of a division by zero. Values already in place are not
// written again.
void placeCanvasRoot(Transform& t, glm::ivec2 screen, float scale) {
  const Vec3 pos(static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2, t.position().z);
  Vec3 s(scale, scale, 1);
  if (const Transform* parent = t.parent()) {
    const Vec3 ps = parent->lossyScale();
    s = {ps.x != 0 ? s.x / ps.x : 0, ps.y != 0 ? s.y / ps.y : 0, ps.z != 0 ? 1 / ps.z : 0};
  }
  if (t.localScale() != s) t.setLocalScale(s);
  if (glm::any(glm::greaterThan(glm::abs(t.position() - pos), Vec3(1e-4f)))) t.setPosition(pos);
}

}  // namespace

bool UiNode::contains(Vec2 p) const {
  if (clip && (p.x < clip->x || p.y < clip->y || p.x > clip->z || p.y > clip->w)) return false;
  // Going back into element units makes the test hold for rotated elements as well, where the
  // screen bounds would be too generous.
  const Vec2 local(glm::inverse(world) * Vec4(p, 0, 1));
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

UiTree& UiTree::instance() {
  static UiTree tree;
  return tree;
}

void UiTree::build(glm::ivec2 screen) {
  nodes_.clear();
  canvases_.clear();
  screen = glm::max(screen, glm::ivec2(1));
  const Scene& scene = Scene::active();

  struct Root {
    Canvas* canvas;
    Camera* camera;
    std::vector<int> key;
  };
  std::vector<Root> roots;
  for (Canvas* c : Canvas::enabledCanvases())
    if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled() && isRootCanvas(*c))
      roots.push_back({c, c->drawingCamera(), hierarchyKey(c->gameObject())});
  // Canvases drawn after a camera lie under the overlays; later ones cover earlier ones.
  std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
    // A root without a camera is an overlay and sorts last. Past this line both have a camera or
    // neither has, so the depth test needs to check only one.
    if ((a.camera == nullptr) != (b.camera == nullptr)) return a.camera != nullptr;
    if (a.camera && a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.key < b.key;
  });

  for (const Root& r : roots) {
    Canvas& c = *r.canvas;
    canvasScale_ = c.scaleFactorFor(screen);
    c.scale_ = canvasScale_;
    canvasIndex_ = static_cast<int>(canvases_.size());
    UiCanvasEntry entry{&c, r.camera, nodes_.size(), 0};
    placeCanvasRoot(c.transform(), screen, canvasScale_);
    // The root's size is in canvas units: a 1920 by 1080 screen at scale 1.5 gives 1280 by 720.
    const Inherited top{Mat4(1.0f), Vec2(screen) / canvasScale_, 1.0f, true, true, std::nullopt};
    scrolls_.clear();
    visit(c.gameObject(), -1, top, nullptr, 0);
    entry.end = nodes_.size();
    canvases_.push_back(entry);
  }
}

// Lays out one object and then its children, depth first. A parent of -1 marks the canvas root,
// which placeCanvasRoot has already positioned, so place is skipped for it. An inactive object
// ends the walk for its whole subtree.
void UiTree::visit(GameObject& obj, int parent, const Inherited& from, const GridLayoutGroup* grid, int gridIndex) {
  if (!obj.activeInHierarchy()) return;
  RectTransform* rt = nullptr;
  Graphic* graphic = nullptr;
  const CanvasGroup* group = nullptr;
  const GridLayoutGroup* ownGrid = nullptr;
  ScrollRect* scroll = nullptr;
  bool mask = false;
  for (const auto& comp : obj.components()) {
    Component* c = comp.get();
    if (c->destroyed()) continue;
    if (auto* r = dynamic_cast<RectTransform*>(c)) {
      // Taken before the enabled test below, so a rect counts whatever its enabled flag says.
      rt = rt ? rt : r;
      continue;
    }
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c); g && !graphic) graphic = g;
    else if (auto* cg = dynamic_cast<CanvasGroup*>(c); cg && !group) group = cg;
    else if (auto* gl = dynamic_cast<GridLayoutGroup*>(c); gl && !ownGrid) ownGrid = gl;
    else if (auto* sr = dynamic_cast<ScrollRect*>(c); sr && !scroll) scroll = sr;
    else if (dynamic_cast<RectMask2D*>(c)) mask = true;
  }

  // Content that follows its rows must know its height before it is placed.
  if (ownGrid && ownGrid->fitContent && rt && parent >= 0) {
    // The count uses the same test as the cell numbering further down, so rows and cells agree.
    // Seven children in 3 columns make (7 + 2) / 3 = 3 rows; with cells 40 high, spacing 5 and
    // padding 10 above and below, the height is 20 + 120 + 10 = 150.
    int count = 0;
    for (const Transform* ch : obj.transform().children())
      count += ch->gameObject().activeSelf() && ch->gameObject().getComponent<RectTransform>();
    const int cols = std::max(1, ownGrid->columns);
    const int rows = (count + cols - 1) / cols;
    const float height = ownGrid->padding.z + ownGrid->padding.w + static_cast<float>(rows) * ownGrid->cellSize.y +
                         static_cast<float>(std::max(rows - 1, 0)) * ownGrid->spacing.y;
    // place adds the anchor span back, so it is taken off here: for height 150 and anchors
    // stretched over a parent 200 high, sizeDelta.y is -50.
    rt->sizeDelta.y = height - (rt->anchorMax.y - rt->anchorMin.y) * from.size.y;
  }

  UiNode n;
  n.object = &obj;
  n.rect = rt;
  n.graphic = graphic;
  n.parent = parent;
  n.canvas = canvasIndex_;
  n.canvasScale = canvasScale_;
  // The canvas and elements without a rect of their own cover their parent.
  n.size = from.size;
  if (rt && parent >= 0) {
    place(obj, *rt, from, grid, gridIndex);
    n.size = glm::max(rt->size_, Vec2(0));
  }
  // Must come after place, which may have just moved the Transform.
  n.world = obj.transform().localToWorldMatrix();
  n.alpha = from.alpha * (group ? group->alpha : 1.0f);
  n.interactable = from.interactable && (!group || group->interactable);
  n.blocksRaycasts = from.blocks && (!group || group->blocksRaycasts);
  n.clip = from.clip;
  const Vec4 bounds = screenBounds(n.world, n.size);
  if (rt) {
    if (parent < 0) rt->size_ = n.size;
    rt->screenRect_ = bounds;
  }

  // Controls are updated before the children are visited, so what they change on rects further
  // down is laid out in this same pass.
  for (const auto& comp : obj.components()) {
    if (comp->destroyed() || !comp->enabled()) continue;
    if (auto* s = dynamic_cast<Selectable*>(comp.get())) {
      s->refresh(n.interactable);
      if (auto* slider = dynamic_cast<Slider*>(s)) slider->driveRects();
      if (auto* toggle = dynamic_cast<Toggle*>(s); toggle && toggle->graphic) toggle->graphic->setShown(toggle->isOn);
    }
  }

  // Children refer to their parent by index, since nodes_ may reallocate as they are appended.
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(n);

  // The mask narrows the clip for the children only; the masking element keeps the clip it
  // inherited. A rotated mask clips to its screen bounds.
  const Inherited down{n.world, n.size, n.alpha, n.interactable, n.blocksRaycasts,
                       mask ? intersect(n.clip, bounds) : n.clip};
  if (scroll) scrolls_.push_back(scroll);
  int cell = 0;
  for (Transform* ch : obj.transform().children()) {
    GameObject& child = ch->gameObject();
    const bool inGrid = ownGrid && child.activeSelf() && child.getComponent<RectTransform>();
    visit(child, index, down, inGrid ? ownGrid : nullptr, inGrid ? cell++ : 0);
  }
  if (scroll) scrolls_.pop_back();
}

// Works out the rect's size and centre relative to the parent's centre, then stores the centre as
// the local position. Changes made from outside are folded into anchoredPosition first, so that
// the next pass arrives at the same place.
void UiTree::place(GameObject& obj, RectTransform& rt, const Inherited& from, const GridLayoutGroup* grid,
                   int gridIndex) {
  Transform& t = obj.transform();
  const Vec3 local = t.localPosition();
  if (grid) {
    const int cols = std::max(1, grid->columns);
    const Vec2 cell = grid->cellSize;
    // Cells fill row by row from the top left, with y going down as negative. Index 4 in 3 columns
    // is column 1, row 1; cells of 40, spacing 5 and padding 10 put its corner at (55, -55) and
    // its centre at (75, -75).
    const Vec2 corner(grid->padding.x + static_cast<float>(gridIndex % cols) * (cell.x + grid->spacing.x),
                      -(grid->padding.z + static_cast<float>(gridIndex / cols) * (cell.y + grid->spacing.y)));
    rt.anchorMin = rt.anchorMax = Vec2(0, 1);
    rt.sizeDelta = cell;
    rt.anchoredPosition = corner + Vec2(rt.pivot.x * cell.x, -(1 - rt.pivot.y) * cell.y);
  } else if (rt.placed_ && (local.x != rt.written_.x || local.y != rt.written_.y)) {
    // Code moved the Transform since the last layout: that is a move of the element.
    rt.anchoredPosition += Vec2(local) - rt.written_;
  }

  const Vec2 ps = from.size;
  const Vec2 lo = -ps * 0.5f + rt.anchorMin * ps;
  const Vec2 hi = -ps * 0.5f + rt.anchorMax * ps;
  Vec2 size = hi - lo + rt.sizeDelta;
  // The anchor point plus anchoredPosition locates the pivot, and the last term steps from pivot
  // to centre. In a parent 200 wide, full stretch with sizeDelta -20, pivot 0 and anchoredPosition
  // 10 gives width 180 and centre -100 + 10 + 90 = 0.
  Vec2 centre = lo + (hi - lo) * rt.pivot + rt.anchoredPosition + (Vec2(0.5f) - rt.pivot) * size;
  const Vec2 untouched = rt.cloned_ ? rt.sourceLocal_ : Vec2(0);
  if (!grid && !rt.placed_ && Vec2(local) != untouched) {
    // Placed by code before its first layout (instantiated at a position): keep it there.
    rt.anchoredPosition += Vec2(local) - centre;
    centre = Vec2(local);
  }

  // Searches from the innermost scroll view outwards for the one whose content is this rect. Its
  // viewport must already have a node in this pass; without one the content is left unclamped.
  for (auto it = scrolls_.rbegin(); it != scrolls_.rend(); ++it) {
    ScrollRect& s = **it;
    if (s.content.get() != &rt) continue;
    const UiNode* view = nullptr;
    for (auto n = nodes_.rbegin(); n != nodes_.rend() && !view; ++n)
      if ((s.viewport && n->rect == s.viewport.get()) || (!s.viewport && n->object == &s.gameObject())) view = &*n;
    if (!view) break;
    // The viewport's corners in the content's parent's units.
    const Mat4 toParent = glm::inverse(from.world) * view->world;
    const Vec2 a(toParent * Vec4(-view->size * 0.5f, 0, 1)), b(toParent * Vec4(view->size * 0.5f, 0, 1));
    const Vec2 vlo = glm::min(a, b), vhi = glm::max(a, b);
    const Vec2 extent = size * 0.5f * glm::abs(Vec2(t.localScale()));
    Vec2 shift(0);
    if (s.vertical) shift.y = ScrollRect::clampShift(centre.y - extent.y, centre.y + extent.y, vlo.y, vhi.y, true);
    if (s.horizontal) shift.x = ScrollRect::clampShift(centre.x - extent.x, centre.x + extent.x, vlo.x, vhi.x, false);
    // Both values move together, so the clamped position is also where the next layout starts.
    rt.anchoredPosition += shift;
    centre += shift;
    break;
  }

  // Infinite or NaN values collapse the element to nothing at its parent's centre, so they do not
  // spread through the world matrices of its children.
  if (!finite(size) || !finite(centre)) {
    size = Vec2(0);
    centre = Vec2(0);
  }
  if (local.x != centre.x || local.y != centre.y) t.setLocalPosition({centre, local.z});
  // The next pass compares the Transform with this value to notice a move made by code, so it has
  // to be exactly the centre written above.
  rt.written_ = centre;
  rt.placed_ = true;
  rt.cloned_ = false;
  rt.size_ = size;
}

// Nodes are in drawing order, so walking backwards meets the topmost element first.
int UiTree::hit(Vec2 p) const {
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    const UiNode& n = nodes_[static_cast<size_t>(i)];
    if (n.graphic && n.graphic->raycastTarget && n.blocksRaycasts && n.contains(p)) return i;
  }
  return -1;
}

// Returns -1 for an object the last build did not reach, such as an inactive one or one outside a
// canvas.
int UiTree::indexOf(const GameObject& obj) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].object == &obj) return static_cast<int>(i);
  return -1;
}

}  // namespace eng::detail
