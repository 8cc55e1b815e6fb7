#pragma once

namespace eng {

// Registers the physics components with the reflection, the loader of
// physics materials (assets/physics/<name>.json) and the scene section
// "ignoreLayerCollisions" (a list of layer pairs that do not touch).
void registerPhysicsTypes();

}  // namespace eng
