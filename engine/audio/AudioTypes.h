#pragma once

namespace eng {

// Registers the audio components with reflection and the clip loader with
// the asset store.
void registerAudioTypes();

// Releases every OpenAL object and closes the output; call at quit.
void shutdownAudio();

}  // namespace eng
