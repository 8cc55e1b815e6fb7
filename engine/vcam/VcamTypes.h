#pragma once

namespace eng {

// Registers the virtual-camera components with reflection and the noise
// profile loader with the asset store.
void registerVcamTypes();

}  // namespace eng
