#pragma once
// Hands each new contact to the components of both sides. Callbacks may
// destroy, disable, re-layer or turn into triggers either object, so every
// single call first checks that the pair still stands as it was detected.
#include <vector>

#include "engine/physics/internal/EnterEvent.h"

namespace eng {
class LayerCollisionMatrix;
}

namespace eng::physics {

void deliverEnters(const std::vector<EnterEvent>& events, const LayerCollisionMatrix& matrix);

}  // namespace eng::physics
