#pragma once
// The properties that a set of clips animates under one animated object.
// Clips that touch the same property share one binding, so each property
// keeps a single default however many states animate it.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/internal/BoundProperty.h"
#include "engine/core/Object.h"

namespace eng::anim {

class PoseBinding {
public:
  explicit PoseBinding(GameObject& root) : root_(&root) {}

  // Binds the clip's properties now, recording their current values as defaults.
  void prepare(const AnimationClip& clip) { mapOf(clip); }
  void apply(const AnimationClip& clip, float time);
  // Writes the default back into every property that `clip` (may be null)
  // does not animate.
  void restoreExcept(const AnimationClip* clip);
  void restoreAll() { restoreExcept(nullptr); }

private:
  struct ClipMap {
    ObjectId clip;
    std::vector<int> properties;  // per curve; -1 where the target is missing
  };
  const std::vector<int>& mapOf(const AnimationClip& clip);

  Ref<GameObject> root_;
  std::vector<BoundProperty> properties_;
  std::vector<ClipMap> maps_;
};

}  // namespace eng::anim
