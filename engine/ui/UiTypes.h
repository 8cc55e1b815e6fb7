#pragma once

namespace eng {
// Registers the interface components, sprites and fonts with the reflection
// and the asset loaders.
void registerUiTypes();
}  // namespace eng
