#pragma once
// The music loops. Each is a whole number of bars and wraps seamlessly.
#include "tools/soundgen/Dsp.h"

namespace soundgen::songs {

Buffer title();  // calm, C major
Buffer play();   // bright and driving, G major
Buffer boss();   // tense, A minor
Buffer clear();  // a short happy loop, F major

}  // namespace soundgen::songs
