#pragma once
// The next smaller mipmap level of an RGBA8 picture, built on the CPU: the
// software GL compiles a shader of its own the first time it is asked to build
// mipmaps, which costs more at start-up than filtering the few textures here.
#include "engine/render/ImageData.h"

namespace eng {

// Half the width and height (at least 1 each), every pixel the rounded mean of
// the 2x2 block it covers; an odd last row or column folds into the block beside it.
ImageData halvedImage(const ImageData& image);

}  // namespace eng
