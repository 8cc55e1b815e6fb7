/*
 * Drives audio from the frame loop. Enabled sources and listeners register here, and updateHook()
 * keeps one frame-end hook alive while either list has an entry. Each step advances the sources,
 * then the one-shot voices, then places the listener in the mixer. Level changes, buffer releases
 * and shutdown are passed on to the same sources and pool.
 */
#include "engine/audio/internal/AudioSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng::audio {

AudioSystem& AudioSystem::instance() {
  // Never destroyed: components torn down during static destruction still
  // unregister. The output is closed at exit, before SDL's own clean-up.
  static auto* system = [] {
    auto* s = new AudioSystem;
    // Registered once, when the system is first used.
    std::atexit([] { instance().shutdown(); });
    return s;
  }();
  return *system;
}

void AudioSystem::add(AudioSource& s) {
  // Adding a source again leaves a single entry, so it is stepped once a frame.
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
  updateHook();
}

void AudioSystem::remove(AudioSource& s) {
  std::erase(sources_, &s);
  updateHook();
}

void AudioSystem::add(AudioListener& l) {
  if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end()) listeners_.push_back(&l);
  if (listeners_.size() > 1)
    log::warnOnce("audio-listeners", "audio: more than one enabled listener; the first one is used");
  updateHook();
}

void AudioSystem::remove(AudioListener& l) {
  std::erase(listeners_, &l);
  updateHook();
}

// Called after every change to either list; hook_ is 0 exactly while no hook is installed.
void AudioSystem::updateHook() {
  const bool wanted = !sources_.empty() || !listeners_.empty();
  if (wanted && hook_ == 0) {
    hook_ = FrameLoop::instance().addHook(FramePhase::FrameEnd, [this] { step(Time::unscaledDeltaTime()); });
  } else if (!wanted && hook_ != 0) {
    FrameLoop::instance().removeHook(hook_);
    hook_ = 0;
  }
}

void AudioSystem::step(double seconds) {
  // A stop() inside the walk may remove sources from the list.
  const std::vector<AudioSource*> sources = sources_;
  // The walk uses a copy, whose pointers may outlive their sources, so each is looked up in the
  // live list before it is used.
  for (AudioSource* s : sources)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->step(seconds);
  voices_.step(seconds);
  placeListener();
}

void AudioSystem::placeListener() {
  if (listeners_.empty() || !AudioDevice::instance().isOpen()) return;
  // The front is the listener enabled longest; when it goes, the next in line takes over.
  const Transform& t = listeners_.front()->transform();
  AudioDevice::instance().mixer().placeListener(t.position(), t.right());
}

void AudioSystem::applyGains() {
  for (AudioSource* s : sources_) s->sync();
  voices_.applyGains();
}

void AudioSystem::releaseBuffer(unsigned buffer) {
  for (AudioSource* s : sources_) s->releaseBuffer(buffer);
  voices_.releaseBuffer(buffer);
}

// Disabled sources are not in the list and keep their old voice number, which the device's
// generation marks as stale later. With the device already closed, a second call closes nothing.
void AudioSystem::shutdown() {
  for (AudioSource* s : sources_) s->releaseVoice();
  voices_.releaseVoices();
  AudioDevice::instance().close();
}

}  // namespace eng::audio
