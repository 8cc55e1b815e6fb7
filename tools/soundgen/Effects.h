#pragma once
// The sound effects: short, mono, each a small recipe of voices and noise.
#include "tools/soundgen/Dsp.h"

namespace soundgen::effects {

// Interface clicks 1..5: soft pitched taps that differ by note and colour.
Buffer click(int variant);
Buffer hit();        // the marble knocks against an object
Buffer hitGround();  // the marble lands
Buffer shatter();    // a block breaks
Buffer coin();
Buffer gem();
Buffer shoot();    // the launcher lets go
Buffer stretch();  // the launcher is pulled back
Buffer clear();    // stage cleared
Buffer fail();     // stage lost
Buffer bossHit();
Buffer explode();
Buffer elec();
Buffer rolling();  // loop: the marble rolling
Buffer pay();      // a coin payment went through
Buffer noCoin();   // not enough coins
Buffer buy();      // a marble bought
Buffer warp();     // a warp starts
Buffer score();    // points scored
Buffer invinWarn();  // invincibility is about to end
Buffer invinEnd();   // invincibility is over
Buffer holeDrop();   // a marble drops into the hole
// The pig marble's grunts 1..3 when it strikes something: one to three
// nasal snorts, each pitched a little differently.
Buffer oink(int variant);

}  // namespace soundgen::effects
