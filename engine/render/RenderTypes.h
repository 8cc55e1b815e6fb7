#pragma once

namespace eng {

// Registers the render components with reflection, the mesh and material loaders
// with the asset store, and the "renderSettings" and "sortingLayers" sections of
// scene files.
void registerRenderTypes();

}  // namespace eng
