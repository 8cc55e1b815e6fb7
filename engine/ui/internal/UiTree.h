#pragma once
// The layout pass and what it leaves behind: every visible element of every
// canvas in drawing order (canvases by camera, then sortingOrder, then
// hierarchy; inside a canvas parents before children, earlier siblings
// first), with its placement, inherited alpha, pointer flags and clip rect.
// Drawing and pointer routing both read it. Needs no GL.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Math.h"

namespace eng {
class Camera;
class Canvas;
class GameObject;
class GridLayoutGroup;
class Graphic;
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace eng::detail {

struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;  // null: the element fills its parent
  Graphic* graphic = nullptr;     // the first enabled graphic
  int parent = -1;
  int canvas = 0;
  Mat4 world{1.0f};  // element units (origin at the rect's centre) to screen pixels
  Vec2 size{0, 0};
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Vec4> clip;  // xmin, ymin, xmax, ymax on screen
  float canvasScale = 1;

  bool contains(Vec2 screenPoint) const;
};

struct UiCanvasEntry {
  Canvas* canvas = nullptr;
  Camera* camera = nullptr;  // drawn after this camera; null for an overlay
  size_t begin = 0, end = 0;  // its nodes
};

class UiTree {
public:
  static UiTree& instance();

  // Lays out every canvas of the active scene for a screen of `screen` pixels.
  void build(glm::ivec2 screen);
  const std::vector<UiNode>& nodes() const { return nodes_; }
  const std::vector<UiCanvasEntry>& canvases() const { return canvases_; }
  // The topmost element that takes the pointer at `p`, or -1.
  int hit(Vec2 p) const;
  int indexOf(const GameObject& obj) const;

private:
  struct Inherited {
    Mat4 world;
    Vec2 size;
    float alpha;
    bool interactable, blocks;
    std::optional<Vec4> clip;
  };
  void visit(GameObject& obj, int parent, const Inherited& from, const GridLayoutGroup* grid, int gridIndex);
  void place(GameObject& obj, RectTransform& rt, const Inherited& from, const GridLayoutGroup* grid, int gridIndex);

  std::vector<UiNode> nodes_;
  std::vector<UiCanvasEntry> canvases_;
  std::vector<ScrollRect*> scrolls_;  // active scroll views above the node being placed
  float canvasScale_ = 1;
  int canvasIndex_ = 0;
};

}  // namespace eng::detail
