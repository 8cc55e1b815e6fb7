#pragma once
// The keyed values of one animated property: up to four floats per key,
// blended linearly between keys or held until the next one.
#include <array>
#include <vector>

namespace eng {

enum class CurveInterpolation { Linear, Constant };

using CurveValue = std::array<float, 4>;

struct Keyframe {
  float time = 0;
  CurveValue value{};
};

class AnimationCurve {
public:
  // `keys` must be sorted by time and not be empty.
  AnimationCurve(int dimensions, CurveInterpolation interpolation, std::vector<Keyframe> keys);

  int dimensions() const { return dimensions_; }
  float endTime() const { return keys_.back().time; }

  // Before the first key the first value holds, after the last the last.
  CurveValue sample(float time) const;

private:
  int dimensions_;
  CurveInterpolation interpolation_;
  std::vector<Keyframe> keys_;
};

}  // namespace eng
