#pragma once
// Sits on the main camera. Every frame it gives the main camera the pose and
// field of view of the live virtual camera with the highest priority (the
// most recently enabled on a tie), blending linearly over `defaultBlend`
// seconds of unscaled time when the live camera changes. With no live
// camera it leaves the main camera alone, free for code. The field of view
// goes to a "Camera" component's reflected "fieldOfView" when there is one.
#include "engine/core/Reflection.h"
#include "engine/vcam/VirtualCamera.h"

namespace eng {

class CameraBrain final : public Component {
public:
  float defaultBlend = 2.0f;  // seconds; 0 cuts

  ~CameraBrain() override;

  VirtualCamera* activeCamera() const { return active_.get(); }
  bool isBlending() const { return blending_; }

  void step(float unscaledSeconds);

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<CameraBrain>& b);

private:
  VirtualCamera* pickLive() const;
  float currentFieldOfView() const;
  void apply(Vec3 position, Quat rotation, float fov);

  Ref<VirtualCamera> active_;
  bool ranOnce_ = false;
  bool blending_ = false;
  double blendElapsed_ = 0;
  double blendDuration_ = 0;
  Vec3 fromPosition_{0, 0, 0};
  Quat fromRotation_{1, 0, 0, 0};
  float fromFieldOfView_ = 60;
  // Given to the main camera last; the start of a blend without a Camera.
  float fieldOfView_ = 60;
};

}  // namespace eng
