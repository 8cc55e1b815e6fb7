#pragma once
// The state machine an Animator runs: trigger and float parameters, states
// that play clips, and transitions between them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

namespace eng {

enum class ParameterType { Trigger, Float };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { Trigger, Greater, Less };
  int parameter = -1;
  Mode mode = Mode::Trigger;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // empty: a state that animates nothing
  float speed = 1;
  int speedParameter = -1;  // float parameter multiplying the speed
  bool loop = false;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalized time of the source state
  bool toSelf = false;            // an any-state transition may restart its target
};

class AnimatorController final : public Asset {
public:
  static std::unique_ptr<AnimatorController> fromJson(const Json& j, const std::string& file);
  static std::unique_ptr<Asset> load(std::string_view name);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  // Any-state transitions first, then the others, each in file order.
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  int findState(std::string_view name) const;
  int findParameter(std::string_view name) const;

private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = 0;
};

}  // namespace eng
