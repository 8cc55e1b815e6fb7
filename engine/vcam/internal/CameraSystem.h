#pragma once
// Keeps the enabled virtual cameras and brains and runs them in the frame's
// Cameras phase on unscaled time: every camera follows and aims first, then
// each brain places its main camera. The phase hook exists while anything is
// enabled.
#include <cstdint>
#include <vector>

namespace eng {
class VirtualCamera;
class CameraBrain;
}  // namespace eng

namespace eng::vcam {

class CameraSystem {
public:
  static CameraSystem& instance();

  // Returns the camera's enabling order.
  uint64_t add(VirtualCamera& v);
  void remove(VirtualCamera& v);
  void add(CameraBrain& b);
  void remove(CameraBrain& b);
  const std::vector<VirtualCamera*>& cameras() const { return cameras_; }

  void step(float unscaledSeconds);

private:
  void updateHook();

  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  uint64_t order_ = 0;
  int hook_ = 0;
};

}  // namespace eng::vcam
