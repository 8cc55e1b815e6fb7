#include "src/registry.h"

namespace game {
void registerGameTypes() {}
}  // namespace game
