#pragma once
// A camera on a game object: it looks along the object's +z from its position.
// Screen points are pixels with the origin at the bottom-left of the screen and z
// the distance along the camera's forward.
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/CameraMath.h"
#include "engine/render/RenderFrame.h"

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Data names the flags ("Skybox", "SolidColor", "Depth", "Nothing") or their numbers.
template <> struct Codec<CameraClearFlags> {
  static Json toJson(CameraClearFlags f);
  static void fromJson(CameraClearFlags& f, const Json& j, LoadContext& ctx);
};

class Camera final : public Component {
public:
  bool orthographic = false;
  float fieldOfView = 60.0f;  // vertical, degrees
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  int cullingMask = -1;  // layer bits; -1 sees every layer
  float depth = 0.0f;    // cameras draw in ascending depth
  Vec4 rect{0, 0, 1, 1};  // viewport as fractions of the screen, origin bottom-left

  // The first enabled camera on an active object tagged "MainCamera" in the
  // active scene; null while there is none (a disabled one does not count).
  static Camera* main();
  // Enabled cameras on active objects of the active scene, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Ray screenPointToRay(Vec2 pixel) const;
  float aspect() const;

  // What the renderer draws for this camera (placement from the transform).
  CameraView view() const;

  void onEnable() override;
  void onDisable() override;
  ~Camera() override;

  static void reflect(TypeBuilder<Camera>& b);
};

}  // namespace eng
