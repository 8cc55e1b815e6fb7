// Timelines live in assets/anim/timelines/<name>.json:
//   { "duration": 3.0,          optional; defaults to the end of the last track or event
//     "tracks": [ { "path": "body", "clip": "magma_death", "start": 0, "speed": 1, "loop": false } ],
//     "events": [ { "time": 2.5, "path": "", "function": "Boss.shake", "args": [] } ] }
// A track's "loop" defaults to its clip's; a looping track runs to the end
// of the timeline.
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/internal/JsonAsset.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Reads an optional time and rejects negative, infinite and NaN values, the fallback included. The
// scope is opened just for the failure, so the error names the key.
float seconds(const Json& j, const char* key, float fallback, LoadContext& ctx) {
  const float v = anim::memberOr<float>(j, key, fallback, ctx);
  if (!std::isfinite(v) || v < 0) {
    LoadContext::Scope s(ctx, key);
    ctx.fail("expected a number of seconds >= 0");
  }
  return v;
}

}  // namespace

// While reading tracks and events, `end` gathers the latest moment any of them needs, which serves
// as the duration when the file gives none.
std::unique_ptr<TimelineAsset> TimelineAsset::fromJson(const Json& j, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  anim::requireObject(j, ctx);
  auto tl = std::make_unique<TimelineAsset>();
  float end = 0;
  {
    const Json& tracks = anim::arrayOr(j, "tracks", ctx);
    LoadContext::Scope s(ctx, "tracks");
    for (size_t i = 0; i < tracks.size(); ++i) {
      LoadContext::Scope ts(ctx, i);
      anim::requireObject(tracks[i], ctx);
      TimelineTrack t;
      t.path = anim::memberOr<std::string>(tracks[i], "path", "", ctx);
      t.clip = anim::member<Ref<AnimationClip>>(tracks[i], "clip", ctx);
      // Has to come before the loop and length reads below, which go through the clip.
      if (!t.clip) ctx.fail("a track needs a clip");
      t.start = seconds(tracks[i], "start", 0, ctx);
      t.speed = anim::memberOr<float>(tracks[i], "speed", 1.0f, ctx);
      // Zero is refused because the speed is a divisor, both for the end time here and for event
      // times in the director.
      if (!std::isfinite(t.speed) || t.speed <= 0) ctx.fail("a track's speed must be > 0");
      t.loop = anim::memberOr<bool>(tracks[i], "loop", t.clip->loop(), ctx);
      // Start 1, length 4 and speed 2 end at 1 + 4 / 2 = 3. A looping track has no end of its own
      // and adds nothing, so a timeline of looping tracks alone, without events or "duration",
      // gets 0 and ends on the director's first step.
      if (!t.loop) end = std::max(end, t.start + t.clip->length() / t.speed);
      tl->tracks_.push_back(std::move(t));
    }
  }
  {
    const Json& events = anim::arrayOr(j, "events", ctx);
    LoadContext::Scope s(ctx, "events");
    for (size_t i = 0; i < events.size(); ++i) {
      LoadContext::Scope es(ctx, i);
      anim::requireObject(events[i], ctx);
      TimelineEvent e;
      e.time = seconds(events[i], "time", 0, ctx);
      e.path = anim::memberOr<std::string>(events[i], "path", "", ctx);
      e.function = anim::member<std::string>(events[i], "function", ctx);
      e.args = anim::memberOr<Json>(events[i], "args", Json::array(), ctx);
      if (!e.args.is_array()) ctx.fail("\"args\" must be a list");
      end = std::max(end, e.time);
      tl->events_.push_back(std::move(e));
    }
  }
  // Sorted by time; events at the same time keep their file order.
  std::stable_sort(tl->events_.begin(), tl->events_.end(),
                   [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
  // A given duration wins even when shorter: with "duration" 2, an event at 2.5 is loaded but
  // playback ends before reaching it. A longer one keeps playback running past the last track or
  // event.
  tl->duration_ = seconds(j, "duration", end, ctx);
  return tl;
}

std::unique_ptr<Asset> TimelineAsset::load(std::string_view name) { return anim::loadJsonAsset<TimelineAsset>("anim/timelines/", name); }

}  // namespace eng
