/*
 * Evaluates a keyed curve: a binary search, which relies on keys sorted by time, finds the
 * neighbours of the asked time, and their values are blended or the earlier one is held.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(int dimensions, CurveInterpolation interpolation, std::vector<Keyframe> keys)
    : dimensions_(dimensions), interpolation_(interpolation), keys_(std::move(keys)) {}

CurveValue AnimationCurve::sample(float time) const {
  // First key strictly after `time`; keys sharing a time make a step.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  if (interpolation_ == CurveInterpolation::Constant) return a.value;
  const Keyframe& b = *next;
  // Here a.time <= time < b.time, so the divisor is positive. Time 1.5 between keys at 1 and 3
  // gives 0.25.
  const float u = (time - a.time) / (b.time - a.time);
  CurveValue out{};
  for (int i = 0; i < dimensions_; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
  return out;
}

}  // namespace eng
