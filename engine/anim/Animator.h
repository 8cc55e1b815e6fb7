#pragma once
// Runs an AnimatorController on its object: parameters set by game code pick
// transitions, the current state's clip writes the animated properties and
// fires its events. Advanced once a frame after Update and the routines.
#include <memory>
#include <string>

#include "engine/anim/AnimationUpdateMode.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Reflection.h"

namespace eng {

class Animator final : public Component {
public:
  Ref<AnimatorController> controller;
  AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;
  float speed = 1;

  Animator();
  ~Animator() override;

  // A trigger stays set until a transition uses it or it is reset. Names
  // that are not parameters of the controller are ignored (logged once).
  void setTrigger(const std::string& name);
  // Parameters are known by name only, so a numeric id matches none.
  void setTrigger(int id);
  void resetTrigger(const std::string& name);
  // Set and not yet used by a transition; false for a name that is no trigger.
  bool isTriggerSet(const std::string& name) const;
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  // Jumps to a state at a normalized time; only layer 0 exists.
  void play(const std::string& state, int layer = 0, float normalizedTime = 0);
  // Puts every animated property back to the value it had when first bound,
  // resets the parameters and restarts the default state.
  void rebind();

  // The current state's clip is still running (looping, or before its end).
  bool isPlaying() const;
  // Empty without a controller.
  std::string currentStateName() const;

  // Advances by `deltaSeconds` of this animator's clock.
  void step(float deltaSeconds);

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Animator>& b);

private:
  struct Playback;
  // The run state for the current controller, rebuilt when it changes; null
  // without a controller.
  Playback* playback();
  const Playback* playback() const { return const_cast<Animator*>(this)->playback(); }
  void bindPose(Playback& p);
  void enterState(Playback& p, int state, double time);
  // Takes the first transition whose conditions hold, if any.
  void takeTransition(Playback& p);
  int parameter(const Playback& p, const std::string& name, ParameterType type) const;

  std::unique_ptr<Playback> playback_;
  // Bumped on every change of state or controller, so an event handler that
  // switches state ends the rest of the step.
  uint64_t serial_ = 0;
};

}  // namespace eng
