#pragma once

namespace eng {
// Registers every engine component and asset type with the reflection, so
// data files can name them.
void registerEngineTypes();
}  // namespace eng
