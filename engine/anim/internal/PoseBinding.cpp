/*
 * Maps the curves of each clip to indices in one shared list of bound properties. The map is built
 * on a clip's first use and cached by clip id; apply writes samples through it, and restoreExcept
 * resets the properties outside it.
 */
#include "engine/anim/internal/PoseBinding.h"

#include <algorithm>

namespace eng::anim {

const std::vector<int>& PoseBinding::mapOf(const AnimationClip& clip) {
  for (const auto& m : maps_)
    if (m.clip == clip.id()) return m.properties;
  ClipMap m{clip.id(), {}};
  for (const ClipCurve& c : clip.curves()) {
    int index = -1;
    for (size_t i = 0; i < properties_.size(); ++i)
      if (properties_[i].is(c.path, c.property)) index = static_cast<int>(i);
    if (index < 0 && root_) {
      if (auto p = BoundProperty::bind(*root_, c.path, c.property, c.curve.dimensions())) {
        properties_.push_back(std::move(*p));
        index = static_cast<int>(properties_.size()) - 1;
      }
    }
    // One entry is added per curve, even for a failed bind, because apply() pairs map[i] with
    // curves[i]. The cached -1 also means the bind is not tried again for this clip.
    m.properties.push_back(index);
  }
  maps_.push_back(std::move(m));
  return maps_.back().properties;
}

void PoseBinding::apply(const AnimationClip& clip, float time) {
  const auto& map = mapOf(clip);
  const auto& curves = clip.curves();
  for (size_t i = 0; i < curves.size(); ++i)
    if (map[i] >= 0) properties_[static_cast<size_t>(map[i])].write(curves[i].curve.sample(time));
}

void PoseBinding::restoreExcept(const AnimationClip* clip) {
  // May bind the clip's properties for the first time, so it has to run before the loop below
  // walks properties_.
  const std::vector<int>* keep = clip ? &mapOf(*clip) : nullptr;
  for (size_t i = 0; i < properties_.size(); ++i) {
    const int index = static_cast<int>(i);
    if (keep && std::find(keep->begin(), keep->end(), index) != keep->end()) continue;
    properties_[i].restoreDefault();
  }
}

}  // namespace eng::anim
