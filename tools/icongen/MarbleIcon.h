#pragma once
// The game's icon: a glass marble lit from the upper left, with an orange
// swirl inside and a four-pointed glint on its highlight, on a transparent
// background. Drawn analytically, so every size is sharp.
#include <cstdint>
#include <vector>

namespace icongen {

// RGBA, top row first, `size` x `size` pixels.
std::vector<std::uint8_t> renderMarbleIcon(int size);

}  // namespace icongen
