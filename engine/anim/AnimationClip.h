#pragma once
// A keyed animation: curves on the animated object and its descendants, and
// events that call methods on the animated object at given times.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Assets.h"
#include "engine/core/Codec.h"

namespace eng {

struct ClipCurve {
  std::string path;      // relative to the animated object; "" is the object itself
  std::string property;  // "localPosition", "localEulerAngles", "localScale", "active" or "Type.field"
  AnimationCurve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string function;  // "Component.method"
  Json args = Json::array();
};

class AnimationClip final : public Asset {
public:
  // Builds a clip from its JSON description; throws DataError naming `file`.
  static std::unique_ptr<AnimationClip> fromJson(const Json& j, const std::string& file);
  // The loader behind Assets::get<AnimationClip>(name).
  static std::unique_ptr<Asset> load(std::string_view name);

  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }
  // Sorted by time; events sharing a time keep their order in the file.
  const std::vector<AnimationEvent>& events() const { return events_; }

private:
  float length_ = 0;
  bool loop_ = false;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
