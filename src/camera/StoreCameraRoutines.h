#pragma once
// The two camera routines the progress store runs: the hand-over to the
// cylinder run's follow camera and the shake through the rig's noise channel.
#include "engine/core/Routine.h"

namespace game::camera {

// The noise profile the rig shake gives the camera tagged "vcam_mode11".
inline constexpr const char* kRigShakeProfile = "kel_rigNoiseShake";
// A shake asked for 0 seconds lasts this long.
inline constexpr double kDefaultRigShakeSeconds = 1.5;

double rigShakeSeconds(float time);
eng::Routine rigCamShake(float time);
eng::Routine handOverToRunCamera();

}  // namespace game::camera
