/*
 * Places and aims a virtual camera's own object each step and keeps its noise clock. The shake is
 * handed out separately through noiseOffsets and is never written to the object's transform, so it
 * cannot build up over frames.
 */
#include "engine/vcam/VirtualCamera.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/vcam/internal/CameraSystem.h"

namespace eng {

// The system holds raw pointers, so the camera must be off its list before it dies; removing it
// twice does nothing.
VirtualCamera::~VirtualCamera() { vcam::CameraSystem::instance().remove(*this); }

void VirtualCamera::onEnable() { enabledOrder_ = vcam::CameraSystem::instance().add(*this); }
void VirtualCamera::onDisable() { vcam::CameraSystem::instance().remove(*this); }

void VirtualCamera::step(float unscaledSeconds) {
  Transform& t = transform();
  const Transform* f = follow.get();
  const bool bound = bindToTarget && f;
  if (f) t.setPosition(f->position() + (bound ? f->rotation() * followOffset : followOffset));
  if (const Transform* l = lookAt.get()) {
    const Vec3 toward = l->position() - t.position();
    // Closer than about 0.00001 units there is no usable direction, so the old rotation stays.
    if (glm::dot(toward, toward) > 1e-10f) t.setRotation(lookRotation(toward, bound ? f->up() : vec3::up));
  }
  // Scaling each time step, not the total, lets the gain change without a jump in the wave.
  noiseTime_ += static_cast<double>(unscaledSeconds) * noise.frequencyGain;
}

void VirtualCamera::noiseOffsets(Vec3& position, Vec3& rotation) const {
  position = rotation = Vec3(0, 0, 0);
  if (noise.active()) noise.profile->sample(noiseTime_, noiseSeed, noise.amplitudeGain, position, rotation);
}

void VirtualCamera::reflect(TypeBuilder<VirtualCamera>& b) {
  b.field("priority", &VirtualCamera::priority)
      .field("follow", &VirtualCamera::follow)
      .field("lookAt", &VirtualCamera::lookAt)
      .field("followOffset", &VirtualCamera::followOffset)
      .field("bindToTarget", &VirtualCamera::bindToTarget)
      .field("fieldOfView", &VirtualCamera::fieldOfView)
      .field("noise", &VirtualCamera::noise)
      .field("noiseSeed", &VirtualCamera::noiseSeed);
}

}  // namespace eng
