/*
 * Makes both components known to reflection and sends noise profile lookups by name to
 * NoiseProfile::load.
 */
#include "engine/vcam/VcamTypes.h"

#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/NoiseProfile.h"
#include "engine/vcam/VirtualCamera.h"

namespace eng {

void registerVcamTypes() {
  TypeRegistry::get<VirtualCamera>();
  TypeRegistry::get<CameraBrain>();
  Assets::registerLoader(typeid(NoiseProfile), &NoiseProfile::load);
}

}  // namespace eng
