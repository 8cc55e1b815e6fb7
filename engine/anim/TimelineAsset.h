#pragma once
// A sequence for a PlayableDirector: clips played on objects under the
// director's object, each from its own start time, and timed method calls.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

namespace eng {

struct TimelineTrack {
  std::string path;  // relative to the director's object; "" is the object itself
  Ref<AnimationClip> clip;
  float start = 0;
  float speed = 1;
  bool loop = false;
};

struct TimelineEvent {
  float time = 0;
  std::string path;
  std::string function;  // "Component.method"
  Json args = Json::array();
};

class TimelineAsset final : public Asset {
public:
  static std::unique_ptr<TimelineAsset> fromJson(const Json& j, const std::string& file);
  static std::unique_ptr<Asset> load(std::string_view name);

  float duration() const { return duration_; }
  const std::vector<TimelineTrack>& tracks() const { return tracks_; }
  // Sorted by time, file order on ties.
  const std::vector<TimelineEvent>& events() const { return events_; }

private:
  float duration_ = 0;
  std::vector<TimelineTrack> tracks_;
  std::vector<TimelineEvent> events_;
};

}  // namespace eng
