/*
 * Asks the registry for each type once: Transform first, then each module's own list, then the
 * overlay and service components of the platform folder. The returned values are dropped because
 * the calls are made for registration alone. A new platform component needs its own line here.
 */
#include "engine/platform/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/AdConsent.h"
#include "engine/platform/AdVideoOverlay.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/OpenedLinks.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/vcam/VcamTypes.h"

namespace eng {

void registerEngineTypes() {
  TypeRegistry::get<Transform>();
  registerPhysicsTypes();
  registerRenderTypes();
  registerAnimTypes();
  registerAudioTypes();
  registerVcamTypes();
  registerUiTypes();
  TypeRegistry::get<AdVideoOverlay>();
  TypeRegistry::get<ConsentFormOverlay>();
  TypeRegistry::get<OpenedLinks>();
  TypeRegistry::get<ShareSheetOverlay>();
  TypeRegistry::get<GamesServiceScreen>();
}

}  // namespace eng
