/*
 * Registers the listener with the audio system while it is enabled, and removes it on disable and
 * on destruction.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/internal/AudioSystem.h"

namespace eng {

AudioListener::~AudioListener() { audio::AudioSystem::instance().remove(*this); }
void AudioListener::onEnable() { audio::AudioSystem::instance().add(*this); }
void AudioListener::onDisable() { audio::AudioSystem::instance().remove(*this); }

}  // namespace eng
