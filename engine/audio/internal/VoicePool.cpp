/*
 * Plays one-shots on a fixed set of voices. play() picks a slot, records its owner, clip and
 * length, and then starts it on the mixer if there is an output. step() counts the length down and
 * resends the owner's settings until it runs out. A slot is busy while remaining is above 0,
 * whatever the mixer is doing, and its mixer voice is kept for the next sound.
 */
#include "engine/audio/internal/VoicePool.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Transform.h"

namespace eng::audio {

bool VoicePool::hasOutput(const Voice& v) const {
  return v.output != 0 && v.generation == AudioDevice::instance().generation() && AudioDevice::instance().isOpen();
}

void VoicePool::play(AudioSource& owner, AudioClip& clip, float volumeScale) {
  Voice* pick = nullptr;
  for (Voice& v : voices_)
    if (v.remaining <= 0) {
      pick = &v;
      break;
    }
  // With no free slot, the lowest sequence number is the oldest sound; starting the new clip on
  // its mixer voice cuts it off.
  if (!pick)
    pick = &*std::min_element(voices_.begin(), voices_.end(),
                              [](const Voice& a, const Voice& b) { return a.started < b.started; });
  Voice& v = *pick;
  v.owner = &owner;
  v.clip = &clip;
  v.volumeScale = std::max(volumeScale, 0.0f);
  v.remaining = clip.length();
  v.started = ++sequence_;

  auto& device = AudioDevice::instance();
  // The slot is already marked busy here, so the pool counts the same with or without an output.
  if (!device.open()) return;
  if (!hasOutput(v)) {
    v.output = device.mixer().addVoice();
    v.generation = device.generation();
  }
  const unsigned buffer = clip.buffer();
  // Sent before the start, or the first block could use the settings of the slot's previous sound.
  sync(v);
  device.mixer().start(v.output, buffer);
}

void VoicePool::silence(Voice& v) {
  if (hasOutput(v)) AudioDevice::instance().mixer().stop(v.output);
  v.remaining = 0;
  v.owner.reset();
  v.clip.reset();
}

void VoicePool::stopOwnedBy(const AudioSource& owner) {
  // Finished slots have dropped their owner, and the tail they may still be playing is left alone.
  for (Voice& v : voices_)
    if (v.remaining > 0 && v.owner.get() == &owner) silence(v);
}

void VoicePool::sync(Voice& v) {
  if (!hasOutput(v)) return;
  const AudioSource* owner = v.owner.get();
  if (!owner) return;
  VoiceSettings s = owner->voiceSettings();
  s.gain *= v.volumeScale;
  // A slot lasts one clip length, so a looping owner must not make its one-shots loop.
  s.loop = false;
  AudioDevice::instance().mixer().configure(v.output, s);
}

void VoicePool::step(double seconds) {
  for (Voice& v : voices_) {
    if (v.remaining <= 0) continue;
    const AudioSource* owner = v.owner.get();
    // The owner or clip may be gone while the sound still runs; it is then cut off.
    if (!owner || !v.clip) {
      silence(v);
      continue;
    }
    // Counts clip seconds, not real ones: at pitch 2, half a second uses up a whole second of the
    // clip.
    v.remaining -= seconds * owner->effectivePitch();
    if (v.remaining <= 0) {
      // Let the mixer play out the last few samples of its block.
      v.remaining = 0;
      v.owner.reset();
      v.clip.reset();
      continue;
    }
    sync(v);
  }
}

void VoicePool::applyGains() {
  for (Voice& v : voices_)
    if (v.remaining > 0) sync(v);
}

void VoicePool::releaseBuffer(unsigned buffer) {
  // Checks the mixer and not remaining, since a finished slot's voice still holds its last buffer.
  for (Voice& v : voices_)
    if (hasOutput(v) && AudioDevice::instance().mixer().bufferOf(v.output) == buffer) silence(v);
}

void VoicePool::releaseVoices() {
  for (Voice& v : voices_) {
    if (hasOutput(v)) AudioDevice::instance().mixer().removeVoice(v.output);
    // Frees the slot as well, so one-shots do not resume when a device is opened again.
    v = Voice{};
  }
}

int VoicePool::busyCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.remaining > 0; }));
}

int VoicePool::sourceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return hasOutput(v); }));
}

}  // namespace eng::audio
