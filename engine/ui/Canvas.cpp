/*
 * Keeps one process-wide list of enabled canvases and works out how large a canvas appears on a
 * given screen. Enabling adds a canvas to the list, while disabling or destroying removes it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/EnumNames.h"

namespace eng {
namespace {

constexpr detail::EnumName<CanvasRenderMode> kModes[] = {
    {CanvasRenderMode::Overlay, "Overlay"},
    {CanvasRenderMode::Camera, "Camera"},
    {CanvasRenderMode::Overlay, "ScreenSpaceOverlay"},
    {CanvasRenderMode::Camera, "ScreenSpaceCamera"},
};

// Never destroyed: a scene torn down at exit may still remove its canvases.
std::vector<Canvas*>& registry() {
  static auto* list = new std::vector<Canvas*>;
  return *list;
}

}  // namespace

Json Codec<CanvasRenderMode>::toJson(CanvasRenderMode m) { return detail::enumToJson<CanvasRenderMode>(m, kModes); }

void Codec<CanvasRenderMode>::fromJson(CanvasRenderMode& m, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<CanvasRenderMode>(m, j, ctx, kModes);
}

float Canvas::scaleFactorFor(glm::ivec2 screen) const {
  // Keeps the divisions and logarithms below finite when the reference size is zero or negative.
  const Vec2 ref = glm::max(referenceResolution, Vec2(1.0f));
  const float w = std::log2(static_cast<float>(std::max(screen.x, 1)) / ref.x);
  const float h = std::log2(static_cast<float>(std::max(screen.y, 1)) / ref.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1080x1920 reference, a 2160x1920 screen and a match of 0.5, w is 1 and h is 0, so the
  // scale is 2^0.5, about 1.41.
  const float matched = std::exp2(w + (h - w) * m);
  // Written as a negated test so that NaN also counts as no minimum.
  if (!(minReferenceHeight > 0.0f)) return matched;
  // Continuing that example, a minimum height of 1600 caps the scale at 1920 / 1600 = 1.2.
  return std::min(matched, static_cast<float>(std::max(screen.y, 1)) / minReferenceHeight);
}

Camera* Canvas::drawingCamera() const {
  if (renderMode != CanvasRenderMode::Camera) return nullptr;
  Camera* c = worldCamera.get();
  // A destroyed, inactive or disabled camera gives null, so the canvas falls back to being an
  // overlay.
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

void Canvas::onEnable() {
  // Enabling twice must not list the canvas twice.
  if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
}

void Canvas::onDisable() { std::erase(registry(), this); }

// Covers destruction without a prior onDisable, which would leave a dangling pointer in the list.
// Erasing an absent entry does nothing.
Canvas::~Canvas() { std::erase(registry(), this); }

void Canvas::reflect(TypeBuilder<Canvas>& b) {
  b.field("sortingOrder", &Canvas::sortingOrder)
      .field("renderMode", &Canvas::renderMode)
      .field("worldCamera", &Canvas::worldCamera)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("minReferenceHeight", &Canvas::minReferenceHeight)
      .method("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace eng
