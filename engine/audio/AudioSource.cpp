#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

AudioSource::~AudioSource() {
  audio::AudioSystem::instance().remove(*this);
  audio::AudioSystem::instance().voices().stopOwnedBy(*this);
  releaseAl();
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
  if (mute || !(volume > 0)) return 0.0f;
  return std::min(volume, 1.0f) * AudioMixer::main().groupGain(outputGroup);
}

float AudioSource::effectivePitch() const {
  if (!(pitch > kMinPitch)) return kMinPitch;
  return std::min(pitch, kMaxPitch);
}

unsigned AudioSource::alSource() {
  auto& device = audio::AudioDevice::instance();
  if (!device.open()) return 0;
  if (alSource_ == 0 || alGeneration_ != device.generation()) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (audio::alFailed("alGenSources")) return 0;
    alSource_ = s;
    alGeneration_ = device.generation();
    sentGain_ = sentPitch_ = -1;
    sentLoop_ = sentSpatial_ = -1;
  }
  return alSource_;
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
  playhead_ = 0;
  playingClip_ = c;
  if (const ALuint s = alSource()) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(c->buffer()));
    sync();
    alSourcePlay(s);
    audio::alFailed("alSourcePlay");
  }
}

void AudioSource::stop() {
  playing_ = false;
  playingClip_.reset();
  if (alSource_ != 0 && alGeneration_ == audio::AudioDevice::instance().generation()) alSourceStop(alSource_);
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
    playhead_ += seconds * effectivePitch();
    const double length = c->length();
    if (loop) {
      playhead_ = std::fmod(playhead_, length);
    } else if (playhead_ >= length) {
      playing_ = false;
    }
  }
  sync();
}

void AudioSource::sync() {
  if (alSource_ == 0 || alGeneration_ != audio::AudioDevice::instance().generation()) return;
  const float gain = effectiveGain();
  if (gain != sentGain_) alSourcef(alSource_, AL_GAIN, sentGain_ = gain);
  const float p = effectivePitch();
  if (p != sentPitch_) alSourcef(alSource_, AL_PITCH, sentPitch_ = p);
  if (static_cast<int>(loop) != sentLoop_) alSourcei(alSource_, AL_LOOPING, (sentLoop_ = loop) ? AL_TRUE : AL_FALSE);
  if (static_cast<int>(spatial) != sentSpatial_) {
    sentSpatial_ = spatial;
    alSourcei(alSource_, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    if (!spatial) alSource3f(alSource_, AL_POSITION, 0, 0, 0);
  }
  if (spatial) {
    const Vec3 at = audio::toAl(transform().position());
    alSource3f(alSource_, AL_POSITION, at.x, at.y, at.z);
  }
}

void AudioSource::releaseBuffer(unsigned buffer) {
  if (alSource_ == 0 || alGeneration_ != audio::AudioDevice::instance().generation()) return;
  ALint held = 0;
  alGetSourcei(alSource_, AL_BUFFER, &held);
  if (static_cast<unsigned>(held) != buffer) return;
  alSourceStop(alSource_);
  alSourcei(alSource_, AL_BUFFER, 0);
  playing_ = false;
}

void AudioSource::releaseAl() {
  if (alSource_ != 0 && alGeneration_ == audio::AudioDevice::instance().generation() &&
      audio::AudioDevice::instance().isOpen()) {
    alSourceStop(alSource_);
    alDeleteSources(1, &alSource_);
    audio::alFailed("alDeleteSources");
  }
  alSource_ = 0;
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
