/*
 * Plays one clip on a voice of the output's mixer and hands one-shots to the shared pool. Two
 * clocks run side by side: the mixer advances the samples, while step() advances a playhead of its
 * own that alone decides when isPlaying() turns false. play() sets that state first, then gets a
 * voice, sends the settings and starts it, so a source counts as playing even with no output.
 * After that sync() resends the settings from step() or when the mixer's levels change.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// The system lists sources by raw pointer, so the source must leave that list before its memory
// goes.
AudioSource::~AudioSource() {
  audio::AudioSystem::instance().remove(*this);
  audio::AudioSystem::instance().voices().stopOwnedBy(*this);
  releaseVoice();
}

void AudioSource::onEnable() {
  audio::AudioSystem::instance().add(*this);
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  stop();
  audio::AudioSystem::instance().remove(*this);
}

std::string AudioSource::clipName() const { return clip ? clip->assetName() : std::string(); }

float AudioSource::effectiveGain() const {
  // Written as a negated comparison so that NaN counts as silent, along with zero and negative
  // volumes.
  if (mute || !(volume > 0)) return 0.0f;
  return std::min(volume, 1.0f) * AudioMixer::main().groupGain(outputGroup);
}

float AudioSource::effectivePitch() const {
  // NaN, zero and negative pitches all land on kMinPitch, so the playhead never stands still or
  // runs backwards.
  if (!(pitch > kMinPitch)) return kMinPitch;
  return std::min(pitch, kMaxPitch);
}

// Also the base for this source's one-shots: the pool takes these settings, scales the gain and
// switches looping off.
audio::VoiceSettings AudioSource::voiceSettings() const {
  audio::VoiceSettings s;
  s.gain = effectiveGain();
  s.pitch = effectivePitch();
  s.loop = loop;
  s.spatial = spatial;
  if (spatial) s.position = transform().position();
  return s;
}

bool AudioSource::hasVoice() const {
  const auto& device = audio::AudioDevice::instance();
  // A mixer made for a reopened device numbers its voices from 1 again, so an old number could
  // name another source's voice. The generation tells them apart.
  return voice_ != 0 && voiceGeneration_ == device.generation() && device.isOpen();
}

unsigned AudioSource::voice() {
  auto& device = audio::AudioDevice::instance();
  if (!device.open()) return 0;
  if (!hasVoice()) {
    voice_ = device.mixer().addVoice();
    voiceGeneration_ = device.generation();
  }
  return voice_;
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    log::warnOnce("audio-disabled:" + name(), "audio: cannot play the disabled source on '" + name() + "'");
    return;
  }
  AudioClip* c = clip.get();
  if (!c) {
    log::warnOnce("audio-noclip:" + name(), "audio: the source on '" + name() + "' has no clip to play");
    return;
  }
  playing_ = true;
  // Calling play() on a playing source restarts it from the beginning.
  playhead_ = 0;
  playingClip_ = c;
  if (const unsigned v = voice()) {
    const unsigned buffer = c->buffer();
    // Settings go in before the start, so the first block the output thread mixes already has the
    // right gain and pitch. Starting a voice keeps its settings.
    sync();
    audio::AudioDevice::instance().mixer().start(v, buffer);
  }
}

void AudioSource::stop() {
  playing_ = false;
  playingClip_.reset();
  if (hasVoice()) audio::AudioDevice::instance().mixer().stop(voice_);
  audio::AudioSystem::instance().voices().stopOwnedBy(*this);
}

void AudioSource::playOneShot(Ref<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    log::warnOnce("audio-disabled:" + name(), "audio: cannot play the disabled source on '" + name() + "'");
    return;
  }
  if (!oneShot) {
    log::warnOnce("audio-noshot:" + name(), "audio: one-shot on '" + name() + "' without a clip");
    return;
  }
  lastOneShot = oneShot->assetName();
  // The pool plays this on a voice of its own, so the source's clip, playhead and playing state
  // are untouched.
  audio::AudioSystem::instance().voices().play(*this, *oneShot, volumeScale);
}

void AudioSource::step(double seconds) {
  if (playing_) {
    AudioClip* c = playingClip_.get();
    if (!c || clip.get() != c) {
      // The clip was swapped or unloaded under the playing source.
      stop();
      return;
    }
    // Counted in seconds of the clip: at pitch 2, a frame of 0.016 s moves it by 0.032.
    playhead_ += seconds * effectivePitch();
    const double length = c->length();
    if (loop) {
      // Keeps the overshoot: 2.03 in a clip of 2 s becomes 0.03.
      playhead_ = std::fmod(playhead_, length);
    } else if (playhead_ >= length) {
      // Only the state changes here; the mixer's voice ends by itself when it runs out of samples.
      playing_ = false;
    }
  }
  sync();
}

void AudioSource::sync() {
  if (hasVoice()) audio::AudioDevice::instance().mixer().configure(voice_, voiceSettings());
}

void AudioSource::releaseBuffer(unsigned buffer) {
  // A voice that has finished still holds its buffer, so the test asks the mixer and not playing_.
  if (!hasVoice() || audio::AudioDevice::instance().mixer().bufferOf(voice_) != buffer) return;
  audio::AudioDevice::instance().mixer().stop(voice_);
  playing_ = false;
}

void AudioSource::releaseVoice() {
  if (hasVoice()) audio::AudioDevice::instance().mixer().removeVoice(voice_);
  // Zero makes voice() add a new one at the next play().
  voice_ = 0;
  playing_ = false;
}

void AudioSource::reflect(TypeBuilder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .field("outputGroup", &AudioSource::outputGroup)
      .field("spatial", &AudioSource::spatial)
      .field("lastOneShot", &AudioSource::lastOneShot)
      // Reading tells whether the clip plays; writing true plays it, false stops it.
      .property("isPlaying", &AudioSource::isPlaying,
                [](AudioSource& s, bool on) {
                  // Writing true while the clip already plays starts it over.
                  if (on)
                    s.play();
                  else
                    s.stop();
                })
      .method("play", &AudioSource::play)
      .method("stop", &AudioSource::stop)
      .method("playOneShot", &AudioSource::playOneShot)
      .method("isPlaying", &AudioSource::isPlaying)
      .method("clipName", &AudioSource::clipName);
}

}  // namespace eng
