/*
 * Hooks audio into the engine's type registry and asset store, and forwards opening, silencing and
 * closing the output to the process-wide device and system.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"

namespace eng {

void registerAudioTypes() {
  TypeRegistry::get<AudioSource>();
  TypeRegistry::get<AudioListener>();
  Assets::registerLoader(typeid(AudioClip), &AudioClip::load);
}

// The result can be dropped, as open() logs a failure itself.
void openAudioOutput() { audio::AudioDevice::instance().open(); }

void useSilentAudioOutput() { audio::AudioDevice::instance().useSilentOutput(); }

void shutdownAudio() { audio::AudioSystem::instance().shutdown(); }

}  // namespace eng
