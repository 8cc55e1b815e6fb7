/*
 * Registers the type with nothing to reflect, as it has no fields.
 */
#include "src/objects/vfxCon.h"

namespace game {

void vfxCon::reflect(eng::TypeBuilder<vfxCon>&) {}

}  // namespace game
