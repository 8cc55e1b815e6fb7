#pragma once
// A camera pose the main camera can take: placed at its follow target plus an
// offset (or where its object is), aimed at its look-at target (or keeping its
// own rotation), with a field of view and an optional shake. The offset is in
// world space, or in the follow target's own frame when bound to it, so a
// camera riding a car round a tube rolls with it.
// The CameraBrain on the main camera picks which one drives it.
#include <cstdint>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/vcam/CameraNoise.h"

namespace eng {

class VirtualCamera final : public Component {
public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vec3 followOffset{0, 0, 0};
  // Offset turned with the follow target and the target's up as the camera's up.
  bool bindToTarget = false;
  float fieldOfView = 60;
  CameraNoise noise;
  uint32_t noiseSeed = 1;

  ~VirtualCamera() override;

  // Order of the last enabling; the latest wins a priority tie.
  uint64_t enabledOrder() const { return enabledOrder_; }
  // The shake to add to this camera's pose now (zero without noise).
  void noiseOffsets(Vec3& position, Vec3& rotation) const;

  // Moves the object to its follow target, aims it and runs the noise clock.
  void step(float unscaledSeconds);

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<VirtualCamera>& b);

private:
  uint64_t enabledOrder_ = 0;
  double noiseTime_ = 0;
};

}  // namespace eng
