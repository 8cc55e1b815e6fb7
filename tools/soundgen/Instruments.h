#pragma once
// The voices the music and effects are played on. Each renders one note of
// `seconds` held length (its release rings on past that) at `velocity` 0..1;
// `seed` drives whatever noise the voice uses.
#include <cstdint>

#include "tools/soundgen/Dsp.h"

namespace soundgen::voice {

// Plucked string: soft guitar or harp.
Buffer pluck(double hz, double seconds, float velocity, uint64_t seed);
// Two-operator FM bell: glassy, for arpeggios and sparkles.
Buffer bell(double hz, double seconds, float velocity, uint64_t seed);
// Three detuned saws through a low-pass, slow in and out: chords under a tune.
Buffer pad(double hz, double seconds, float velocity, uint64_t seed);
// Round sine bass with a touch of its octave.
Buffer bass(double hz, double seconds, float velocity, uint64_t seed);
// Pulse-wave lead with a gentle vibrato.
Buffer lead(double hz, double seconds, float velocity, uint64_t seed);
// Soft electric piano: a sine with a fading bell-like overtone.
Buffer keys(double hz, double seconds, float velocity, uint64_t seed);
// Wooden mallet: quick decay, a bright fourth harmonic on the strike.
Buffer marimba(double hz, double seconds, float velocity, uint64_t seed);
Buffer kick(double hz, double seconds, float velocity, uint64_t seed);
Buffer snare(double hz, double seconds, float velocity, uint64_t seed);
Buffer hat(double hz, double seconds, float velocity, uint64_t seed);

}  // namespace soundgen::voice
