/*
 * Finds the main camera once at the start and launches an endless routine that copies its
 * position, and its rotation if asked, then waits. The settings are read afresh on each pass, so a
 * new gaptime counts once the wait in progress is over.
 */
#include "src/camera/camFollow.h"

#include "engine/core/GameObject.h"
#include "src/camera/VcamAccess.h"

namespace game {

void camFollow::start() {
  cam = camera::mainCameraObject();
  startRoutine("follow", follow());
}

eng::Routine camFollow::follow() {
  for (;;) {
    if (cam) {
      // The offset is added in world axes, so it does not turn with the camera.
      const eng::Vec3 target = cam->transform().position() + offset;
      if (!eng::approxEqual(transform().position(), target)) transform().setPosition(target);
      if (rotaWithCam) transform().setRotation(cam->transform().rotation());
    }
    // A gap of 0 or less still yields, once a frame.
    if (gaptime > 0) {
      co_await eng::waitRealSeconds(gaptime);
    } else {
      co_await eng::waitNextFrame();
    }
  }
}

void camFollow::reflect(eng::TypeBuilder<camFollow>& b) {
  b.field("gaptime", &camFollow::gaptime)
      .field("offset", &camFollow::offset)
      .field("rotaWithCam", &camFollow::rotaWithCam)
      .field("cam", &camFollow::cam);
}

}  // namespace game
