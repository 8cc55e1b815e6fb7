/*
 * Connects camera components to the screen maths. Enabling a camera adds it to a shared registry
 * and disabling or destroying it takes it out; the static lookups walk that registry and keep
 * cameras of the active scene. view() gathers the fields and the transform into a CameraView, and
 * the conversions build a new one and ask for the screen size on every call, so moving the camera
 * needs no refresh step.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/EnabledComponents.h"
#include "engine/core/EnumNames.h"

namespace eng {
namespace {

using Cameras = detail::EnabledComponents<Camera>;

constexpr detail::EnumName<CameraClearFlags> kFlagNames[] = {{CameraClearFlags::Skybox, "Skybox"},
                                                             {CameraClearFlags::SolidColor, "SolidColor"},
                                                             {CameraClearFlags::Depth, "Depth"},
                                                             {CameraClearFlags::Nothing, "Nothing"}};

ClearMode clearMode(CameraClearFlags f) {
  switch (f) {
    case CameraClearFlags::Skybox: return ClearMode::Sky;
    case CameraClearFlags::SolidColor: return ClearMode::Color;
    case CameraClearFlags::Depth: return ClearMode::DepthOnly;
    case CameraClearFlags::Nothing: return ClearMode::Nothing;
  }
  // Reached by a value outside the enumerators, such as one cast from the number 9, which then
  // clears like Skybox.
  return ClearMode::Sky;
}

bool inActiveScene(const Camera& c) { return &c.gameObject().scene() == &Scene::active(); }

}  // namespace

Json Codec<CameraClearFlags>::toJson(CameraClearFlags f) { return detail::enumToJson<CameraClearFlags>(f, kFlagNames); }

void Codec<CameraClearFlags>::fromJson(CameraClearFlags& f, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<CameraClearFlags>(f, j, ctx, kFlagNames, true);
}

Camera* Camera::main() {
  for (Camera* c : Cameras::all())
    if (inActiveScene(*c) && c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

// The list is a copy, so enabling or disabling cameras while looping over it leaves the loop
// intact. The pointers do not own their cameras and dangle once one is destroyed.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Cameras::all())
    if (inActiveScene(*c)) out.push_back(c);
  return out;
}

CameraView Camera::view() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.projection = orthographic ? Projection::Orthographic : Projection::Perspective;
  v.fieldOfView = fieldOfView;
  v.orthographicSize = orthographicSize;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.viewport = rect;
  v.clear = clearMode(clearFlags);
  v.backgroundColor = backgroundColor.vec();
  // The cast keeps the bits: -1 becomes 0xFFFFFFFF, with every layer bit set.
  v.cullingMask = static_cast<std::uint32_t>(cullingMask);
  v.depth = depth;
  return v;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return eng::worldToScreenPoint(view(), Screen::size(), world); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return eng::screenToWorldPoint(view(), Screen::size(), screen); }

Ray Camera::screenPointToRay(Vec2 pixel) const { return eng::screenPointToRay(view(), Screen::size(), pixel); }

float Camera::aspect() const {
  // Uses the rounded pixel rect, as the conversions do, and its height is at least 1, so the
  // division is defined. On an 800 x 600 screen a rect of half width gives 400 / 600, about 0.67.
  const glm::ivec4 r = pixelRect(view(), Screen::size());
  return static_cast<float>(r.z) / static_cast<float>(r.w);
}

void Camera::onEnable() { Cameras::add(*this); }

void Camera::onDisable() { Cameras::remove(*this); }

// May follow a removal by onDisable, so removing a camera that is no longer listed has to stay
// harmless. Without this, a camera destroyed while listed would leave a dangling pointer.
Camera::~Camera() { Cameras::remove(*this); }

void Camera::reflect(TypeBuilder<Camera>& b) {
  b.field("orthographic", &Camera::orthographic)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("clearFlags", &Camera::clearFlags)
      .field("cullingMask", &Camera::cullingMask)
      .field("depth", &Camera::depth)
      .field("rect", &Camera::rect)
      .method("worldToScreenPoint", &Camera::worldToScreenPoint)
      .method("screenToWorldPoint", &Camera::screenToWorldPoint);
}

}  // namespace eng
