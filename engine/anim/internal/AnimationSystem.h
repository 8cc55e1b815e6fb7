#pragma once
// Advances every enabled animator, then every playing director, in the
// frame's Animate phase. The phase hook exists while anything is enabled, so
// a frame loop reset between tests leaves nothing behind.
#include <vector>

namespace eng {
class Animator;
class PlayableDirector;
}  // namespace eng

namespace eng::anim {

class AnimationSystem {
public:
  static AnimationSystem& instance();

  void add(Animator& a);
  void remove(Animator& a);
  void add(PlayableDirector& d);
  void remove(PlayableDirector& d);

  // One Animate phase: what the frame loop hook runs.
  void step();

private:
  void updateHook();

  std::vector<Animator*> animators_;
  std::vector<PlayableDirector*> directors_;
  int hook_ = 0;
};

}  // namespace eng::anim
