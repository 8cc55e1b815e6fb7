#include "engine/platform/EngineTypes.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace eng {

void registerEngineTypes() { TypeRegistry::get<Transform>(); }

}  // namespace eng
