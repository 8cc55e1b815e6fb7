#pragma once
// The music loops, each a whole number of bars (over thirty seconds) that
// wraps seamlessly: an eight-bar phrase and its answer, the second time round
// with more of the band playing.
#include "tools/soundgen/Dsp.h"

namespace soundgen::songs {

Buffer title();      // calm and warm, C major
Buffer play();       // bright and driving, G major
Buffer play2();      // bouncy and light, F major
Buffer boss();       // tense, A minor
Buffer bossClear();  // triumphant, D major
Buffer clear();      // happy and relaxed, Bb major

}  // namespace soundgen::songs
