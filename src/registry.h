#pragma once

namespace game {
// Registers every game component with the engine's reflection.
void registerGameTypes();
}  // namespace game
