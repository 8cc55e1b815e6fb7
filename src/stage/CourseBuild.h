#pragma once
// One course build of the cylinder run: a slice of a drawn stage of each
// course zone, shuffled, placed ahead of the loader at `loaderZ`. The first
// build after a stage build places everything at once; later ones place one
// element per frame while the car drives.
#include "engine/core/Routine.h"

namespace game {

class Gcont;

namespace course {

eng::Routine build(Gcont& gc, float loaderZ);

}  // namespace course
}  // namespace game
