#include "src/camera/StoreCameraRoutines.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/vcam/NoiseProfile.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/camera/VcamAccess.h"

namespace game::camera {
namespace {
constexpr const char* kRunCamera = "vcamFollow_rr";
}

double rigShakeSeconds(float time) { return time == 0 ? kDefaultRigShakeSeconds : time; }

eng::Routine rigCamShake(float time) {
  const double seconds = rigShakeSeconds(time);
  eng::Ref<eng::VirtualCamera> rig = vcamOf(eng::findWithTag("vcam_mode11"));
  if (rig) {
    rig->noise.enabled = true;
    rig->noise.profile = eng::Assets::get<eng::NoiseProfile>(kRigShakeProfile);
  }
  co_await eng::waitRealSeconds(seconds);
  // Each call ends its own shake, even while a later one still runs.
  if (rig) rig->noise.enabled = false;
}

// Without a run camera there is nothing to hand over to, and a home camera
// left holding the view would stop the pad from panning an arena.
eng::Routine handOverToRunCamera() {
  if (!eng::find(kRunCamera)) co_return;
  eng::GameObject* home = eng::find("vcamMain");
  if (const eng::GameObject* main = mainCameraObject())
    place(home, main->transform().position(), main->transform().rotation());
  setVcamEnabled(home, true);
  co_await eng::waitEndOfFrame();
  setVcamEnabled(eng::find(kRunCamera), true);
}

}  // namespace game::camera
