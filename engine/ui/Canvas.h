#pragma once
// Root of an interface tree. Canvases draw over the scene in ascending
// sortingOrder (then hierarchy order), so "CanvasTop" with a higher order
// covers "Canvas". Layout is done in reference units: the canvas is
// referenceResolution scaled to the screen, matching width and height by
// matchWidthOrHeight (0 width, 1 height, 0.5 both equally in log scale).
//
// renderMode Camera with a live worldCamera draws the canvas right after that
// camera instead of over everything, so cameras of higher depth (3D previews)
// draw over it. Without one it draws as an overlay.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

class Camera;

namespace detail {
class UiTree;
}

enum class CanvasRenderMode { Overlay, Camera };

// "Overlay" / "ScreenSpaceOverlay", "Camera" / "ScreenSpaceCamera", or 0 / 1.
template <> struct Codec<CanvasRenderMode> {
  static Json toJson(CanvasRenderMode m);
  static void fromJson(CanvasRenderMode& m, const Json& j, LoadContext& ctx);
};

class Canvas final : public Component {
public:
  int sortingOrder = 0;
  CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
  Ref<Camera> worldCamera;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  // The least height, in reference units, the layout needs (0: none). A screen
  // much wider than the reference shape would otherwise scale a portrait
  // layout so large that its panels run off the top and bottom.
  float minReferenceHeight = 0.0f;

  // Screen pixels per reference unit on a screen of `screen` pixels.
  float scaleFactorFor(glm::ivec2 screen) const;
  // As of the last layout.
  float scaleFactor() const { return scale_; }
  // The camera this canvas draws after, or null when it draws as an overlay.
  Camera* drawingCamera() const;

  // Enabled canvases of every scene, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

  void onEnable() override;
  void onDisable() override;
  ~Canvas() override;

  static void reflect(TypeBuilder<Canvas>& b);

private:
  friend class detail::UiTree;
  float scale_ = 1;
};

}  // namespace eng
