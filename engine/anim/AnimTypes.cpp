/*
 * Makes animation types known to the engine: the two components enter the type registry, and each
 * asset type's load function is filed under its typeid for lookups by type.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"

namespace eng {

void registerAnimTypes() {
  TypeRegistry::get<Animator>();
  TypeRegistry::get<PlayableDirector>();
  Assets::registerLoader(typeid(AnimationClip), &AnimationClip::load);
  Assets::registerLoader(typeid(AnimatorController), &AnimatorController::load);
  Assets::registerLoader(typeid(TimelineAsset), &TimelineAsset::load);
}

}  // namespace eng
