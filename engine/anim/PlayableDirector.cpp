/*
 * Plays a timeline by moving one clock and deriving each track's clip time from it. play() builds
 * a fresh run with a bound pose per track; step() then applies the poses, gathers the clip and
 * timeline events passed, sorts them by time and calls them last. Handlers may stop, restart or
 * destroy the director, so the step rechecks its state and serial around each call. Both the
 * natural end and stop() go through finish().
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <vector>

#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/ClipPlayhead.h"
#include "engine/anim/internal/PoseBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

struct PlayableDirector::Run {
  struct Track {
    Ref<GameObject> root;
    std::unique_ptr<anim::PoseBinding> pose;
    anim::ClipPlayhead head;
  };
  Ref<TimelineAsset> timeline;
  std::vector<Track> tracks;  // one per timeline track
  double time = 0;
};

namespace {

GameObject* objectUnder(GameObject& owner, const std::string& path) {
  return path.empty() ? &owner : owner.child(path);
}

// A call waiting for the end of the step, with `at` in timeline seconds. The target is a
// reference, so an object destroyed by an earlier call is noticed.
struct Call {
  double at;
  Ref<GameObject> target;
  std::string function;
  Json args;
};

}  // namespace

PlayableDirector::PlayableDirector() = default;

PlayableDirector::~PlayableDirector() { anim::AnimationSystem::instance().remove(*this); }

void PlayableDirector::awake() {
  if (playOnAwake) play();
}

void PlayableDirector::onEnable() { anim::AnimationSystem::instance().add(*this); }
void PlayableDirector::onDisable() { anim::AnimationSystem::instance().remove(*this); }

// The run is kept after stopping, so this still gives the last time reached until the next play().
double PlayableDirector::time() const { return run_ ? run_->time : 0.0; }

void PlayableDirector::play() {
  if (state_ == PlayState::Playing) return;
  TimelineAsset* tl = timeline.get();
  if (!tl) {
    log::warnOnce("director:" + name(), "director on '" + name() + "' has no timeline to play");
    return;
  }
  run_ = std::make_unique<Run>();
  run_->timeline = tl;
  for (const TimelineTrack& t : tl->tracks()) {
    Run::Track track;
    if (GameObject* root = objectUnder(gameObject(), t.path)) {
      track.root = root;
      track.pose = std::make_unique<anim::PoseBinding>(*root);
      if (t.clip) track.pose->prepare(*t.clip);
    } else {
      log::warnOnce("director-track:" + name() + "/" + t.path,
                    "director on '" + name() + "': no object '" + t.path + "' for a track");
    }
    // Added even when the object is missing, because step() pairs run tracks with timeline tracks
    // by index.
    run_->tracks.push_back(std::move(track));
  }
  state_ = PlayState::Playing;
  ++serial_;
}

void PlayableDirector::stop() {
  if (state_ != PlayState::Playing) return;
  finish();
}

void PlayableDirector::finish() {
  // Set before the callback, so a handler can call play() to start over, and a stop() from it does
  // nothing.
  state_ = PlayState::Stopped;
  onStopped.invoke(gameObject());
}

void PlayableDirector::step(float deltaSeconds) {
  if (state_ != PlayState::Playing) return;
  Run* run = run_.get();
  // Taken from the run, not the public field, so assigning another timeline during playback takes
  // effect at the next play().
  TimelineAsset* tl = run->timeline.get();
  if (!tl) {
    finish();
    return;
  }
  const double from = run->time;
  // A negative delta counts as 0. Near the end the time is clamped: from 2.9 with a delta of 0.2
  // and a duration of 3, `to` becomes 3 and the step is the ending one.
  double to = from + std::max(deltaSeconds, 0.0f);
  const bool ending = to >= tl->duration();
  if (ending) to = tl->duration();

  std::vector<Call> calls;
  const auto& tracks = tl->tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    const TimelineTrack& t = tracks[i];
    Run::Track& track = run->tracks[i];
    const AnimationClip* clip = t.clip.get();
    if (!track.root || !clip) continue;
    // Timeline time to clip time: start 1, speed 2 and `to` 4 give (4 - 1) * 2 = 6. Negative means
    // the track has not begun.
    const double local = (to - t.start) * t.speed;
    if (local < 0) continue;
    std::vector<anim::PassedEvent> passed;
    track.head.advance(*clip, t.loop, local - track.head.time(), passed);
    track.pose->apply(*clip, track.head.sampleTime(*clip, t.loop));
    // The inverse mapping puts clip events on the timeline's clock for sorting: start 1, speed 2
    // and an event at 3 give 1 + 3 / 2 = 2.5.
    for (const auto& e : passed) calls.push_back({t.start + e.at / t.speed, track.root, e.event->function, e.event->args});
  }
  for (const TimelineEvent& e : tl->events()) {
    // The window is [from, to), so an event exactly on a step boundary fires in the later step and
    // not twice. The ending step has no successor and includes `to`.
    if (e.time < from || (e.time >= to && !(ending && e.time <= to))) continue;
    calls.push_back({e.time, objectUnder(gameObject(), e.path), e.function, e.args});
  }
  // Stable, so at equal times track events come before timeline events.
  std::stable_sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.at < b.at; });
  // Stored before the calls: handlers see the new time, and `run` may dangle once one of them
  // restarts playback.
  run->time = to;

  // A handler that stops, restarts or removes the director ends the step.
  const Ref<PlayableDirector> self(this);
  const uint64_t serial = serial_;
  for (const Call& c : calls) {
    // self is tested first because the members are gone once the director is destroyed. The serial
    // catches a stop and play within one handler, which leaves the state at Playing.
    if (!self || state_ != PlayState::Playing || serial_ != serial) return;
    if (GameObject* target = c.target.get())
      invokeMethod(*target, c.function, c.args);
    else
      log::warnOnce("director-call:" + name() + ":" + c.function,
                    "director on '" + name() + "': no object to call '" + c.function + "' on");
  }
  // Checked again since the last handler may have stopped or restarted playback; otherwise
  // onStopped could run twice.
  if (ending && self && state_ == PlayState::Playing && serial_ == serial) finish();
}

void PlayableDirector::reflect(TypeBuilder<PlayableDirector>& b) {
  b.field("timeline", &PlayableDirector::timeline)
      .field("playOnAwake", &PlayableDirector::playOnAwake)
      .field("updateMode", &PlayableDirector::updateMode)
      .field("onStopped", &PlayableDirector::onStopped)
      .method("play", &PlayableDirector::play)
      .method("stop", &PlayableDirector::stop)
      .method("isPlaying", &PlayableDirector::isPlaying);
}

}  // namespace eng
