#pragma once
// Plays one timeline on its object's subtree and reports the end through a
// bound call. The last pose of each track stays when playback ends.
#include <memory>

#include "engine/anim/AnimationUpdateMode.h"
#include "engine/anim/MethodBinding.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Reflection.h"

namespace eng {

enum class PlayState { Stopped, Playing };

class PlayableDirector final : public Component {
public:
  Ref<TimelineAsset> timeline;
  bool playOnAwake = false;
  AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;
  // Called once whenever playback stops: at the timeline's end or by stop().
  MethodBinding onStopped;

  PlayableDirector();
  ~PlayableDirector() override;

  // Starts from the beginning; does nothing while already playing.
  void play();
  void stop();
  PlayState state() const { return state_; }
  bool isPlaying() const { return state_ == PlayState::Playing; }
  double time() const;

  // Advances by `deltaSeconds` of this director's clock.
  void step(float deltaSeconds);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<PlayableDirector>& b);

private:
  struct Run;
  void finish();

  std::unique_ptr<Run> run_;
  PlayState state_ = PlayState::Stopped;
  uint64_t serial_ = 0;  // bumped by play(), so a handler that restarts ends the old step
};

}  // namespace eng
