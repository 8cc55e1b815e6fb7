#pragma once

namespace eng {

// Registers the audio components with reflection and the clip loader with
// the asset store.
void registerAudioTypes();

// Opens the sound output now rather than at the first sound, so a missing
// device is reported at start-up (once; the game then plays on silently).
void openAudioOutput();

// Runs without a sound card: the mix goes to SDL's dummy output, heard
// nowhere. Call before anything plays.
void useSilentAudioOutput();

// Drops every output voice and buffer and closes the output; call at quit.
void shutdownAudio();

}  // namespace eng
