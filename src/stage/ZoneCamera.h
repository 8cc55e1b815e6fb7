#pragma once
// Where the main camera stands in each zone's stages. The builder places the
// camera by it, and the layout generator frames each zone's arenas to it.
#include <string_view>

#include "engine/core/Math.h"

namespace game {

struct CameraPlace {
  eng::Vec3 position;
  eng::Vec3 euler;
};

CameraPlace zoneCamera(std::string_view zone);

}  // namespace game
