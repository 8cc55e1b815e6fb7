#pragma once

namespace eng {

// Registers the animation components with reflection and the loaders of
// clips, controllers and timelines with the asset store.
void registerAnimTypes();

}  // namespace eng
