/*
 * Plays a controller's states on a game object. The playback data is made when first needed and
 * made anew when the controller is replaced; setters and play() only change that data, and the
 * pose follows in step(). A step takes at most one transition, puts back properties the new state
 * leaves alone, moves the playhead, applies the pose and then calls the events passed. Since those
 * handlers may call back into the animator, a serial number raised on every state entry tells the
 * step when to stop.
 */
#include "engine/anim/Animator.h"

#include <vector>

#include "engine/anim/MethodBinding.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/ClipPlayhead.h"
#include "engine/anim/internal/PoseBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

struct Animator::Playback {
  Ref<AnimatorController> controller;
  // Floats and triggers both have a slot for every parameter of the controller, so one parameter
  // index fits either list.
  std::vector<float> floats;
  std::vector<bool> triggers;
  int state = 0;
  anim::ClipPlayhead head;
  bool entered = false;  // the defaults of the state just entered are written
  // Null until the first step() or rebind().
  std::unique_ptr<anim::PoseBinding> pose;

  void resetParameters() {
    const auto& params = controller->parameters();
    floats.assign(params.size(), 0.0f);
    triggers.assign(params.size(), false);
    for (size_t i = 0; i < params.size(); ++i) floats[i] = params[i].defaultValue;
  }
};

Animator::Animator() = default;

// Removing here as well as in onDisable() keeps the system from holding a pointer to a destroyed
// animator.
Animator::~Animator() { anim::AnimationSystem::instance().remove(*this); }

void Animator::onEnable() { anim::AnimationSystem::instance().add(*this); }
void Animator::onDisable() { anim::AnimationSystem::instance().remove(*this); }

Animator::Playback* Animator::playback() {
  AnimatorController* c = controller.get();
  if (!c) return nullptr;
  // A different controller means new parameters, state indices and clips, so nothing is carried
  // over; triggers set under the old one are lost.
  if (!playback_ || playback_->controller.get() != c) {
    playback_ = std::make_unique<Playback>();
    playback_->controller = c;
    playback_->resetParameters();
    enterState(*playback_, c->defaultState(), 0);
  }
  return playback_.get();
}

// Prepares the clips of all states, not just the current one, before any is applied, because a
// state change has to restore properties that other states animated.
void Animator::bindPose(Playback& p) {
  p.pose = std::make_unique<anim::PoseBinding>(gameObject());
  for (const auto& s : p.controller->states())
    if (const AnimationClip* clip = s.clip.get()) p.pose->prepare(*clip);
}

// The serial goes up even when the same state is entered again, so step() also notices a restart.
// Clearing the flag makes the next step restore defaults.
void Animator::enterState(Playback& p, int state, double time) {
  p.state = state;
  p.head.reset(time);
  p.entered = false;
  ++serial_;
}

// Returns the parameter's index or -1. A parameter of the right name but the wrong type counts as
// missing, so setFloat() cannot touch a trigger.
int Animator::parameter(const Playback& p, const std::string& name, ParameterType type) const {
  const int i = p.controller->findParameter(name);
  if (i < 0 || p.controller->parameters()[static_cast<size_t>(i)].type != type) {
    const char* kind = type == ParameterType::Trigger ? "trigger" : "float";
    log::warnOnce("anim-param:" + p.controller->assetName() + ":" + name,
                  "animator on '" + this->name() + "': controller '" + p.controller->assetName() + "' has no " +
                      kind + " parameter '" + name + "'");
    return -1;
  }
  return i;
}

void Animator::setTrigger(const std::string& name) {
  Playback* p = playback();
  if (!p) {
    log::warnOnce("anim-noctl:" + this->name(), "animator on '" + this->name() + "' has no controller");
    return;
  }
  if (const int i = parameter(*p, name, ParameterType::Trigger); i >= 0) p->triggers[static_cast<size_t>(i)] = true;
}

void Animator::setTrigger(int id) {
  log::warnOnce("anim-id:" + std::to_string(id),
                "animator trigger id " + std::to_string(id) + " matches no parameter; parameters are set by name");
}

void Animator::resetTrigger(const std::string& name) {
  if (Playback* p = playback())
    if (const int i = parameter(*p, name, ParameterType::Trigger); i >= 0) p->triggers[static_cast<size_t>(i)] = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
  const Playback* p = playback();
  if (!p) return false;
  const int i = parameter(*p, name, ParameterType::Trigger);
  return i >= 0 && p->triggers[static_cast<size_t>(i)];
}

void Animator::setFloat(const std::string& name, float value) {
  if (Playback* p = playback())
    if (const int i = parameter(*p, name, ParameterType::Float); i >= 0) p->floats[static_cast<size_t>(i)] = value;
}

float Animator::getFloat(const std::string& name) const {
  const Playback* p = playback();
  if (!p) return 0;
  const int i = parameter(*p, name, ParameterType::Float);
  return i < 0 ? 0.0f : p->floats[static_cast<size_t>(i)];
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
  Playback* p = playback();
  if (!p) return;
  if (layer != 0) {
    log::warnOnce("anim-layer:" + this->name(), "animator on '" + this->name() + "': only layer 0 exists");
    return;
  }
  const int s = p->controller->findState(state);
  if (s < 0) {
    log::warnOnce("anim-state:" + p->controller->assetName() + ":" + state,
                  "animator controller '" + p->controller->assetName() + "' has no state '" + state + "'");
    return;
  }
  const AnimationClip* clip = p->controller->states()[static_cast<size_t>(s)].clip.get();
  // The start is given as a fraction of the clip: 0.5 in a clip of 2 s starts at 1 s. Parameters
  // and pending triggers stay as they are.
  enterState(*p, s, clip ? static_cast<double>(normalizedTime) * clip->length() : 0.0);
}

void Animator::rebind() {
  Playback* p = playback();
  if (!p) return;
  // With no pose bound yet, no clip has been applied and there is nothing to restore, so binding
  // is enough.
  if (p->pose)
    p->pose->restoreAll();
  else
    bindPose(*p);
  p->resetParameters();
  enterState(*p, p->controller->defaultState(), 0);
}

bool Animator::isPlaying() const {
  const Playback* p = playback();
  if (!p || !isActiveAndEnabled()) return false;
  const AnimatorState& s = p->controller->states()[static_cast<size_t>(p->state)];
  const AnimationClip* clip = s.clip.get();
  return clip && !p->head.finished(*clip, s.loop);
}

std::string Animator::currentStateName() const {
  const Playback* p = playback();
  return p ? p->controller->states()[static_cast<size_t>(p->state)].name : std::string();
}

// The first transition in the controller's order whose tests all pass wins. Only one is taken per
// call, so going through two states needs two steps.
void Animator::takeTransition(Playback& p) {
  const auto& states = p.controller->states();
  for (const AnimatorTransition& t : p.controller->transitions()) {
    if (t.from != AnimatorTransition::kAnyState && t.from != p.state) continue;
    // Without this, an any-state transition with a lasting condition, such as a float above its
    // threshold, would restart its own target on every step.
    if (t.from == AnimatorTransition::kAnyState && t.to == p.state && !t.toSelf) continue;
    if (t.exitTime) {
      const AnimationClip* clip = states[static_cast<size_t>(p.state)].clip.get();
      // A state without a clip counts as played through once, so an exit time of 0.9 is met
      // immediately.
      if ((clip ? p.head.normalizedTime(*clip) : 1.0) < *t.exitTime) continue;
    }
    bool holds = true;
    for (const AnimatorCondition& c : t.conditions) {
      const auto i = static_cast<size_t>(c.parameter);
      switch (c.mode) {
        case AnimatorCondition::Mode::Trigger: holds = holds && p.triggers[i]; break;
        case AnimatorCondition::Mode::Greater: holds = holds && p.floats[i] > c.threshold; break;
        case AnimatorCondition::Mode::Less: holds = holds && p.floats[i] < c.threshold; break;
      }
    }
    if (!holds) continue;
    // Triggers are used up only when the transition is really taken. One whose other conditions
    // fail leaves them set for a later step.
    for (const AnimatorCondition& c : t.conditions)
      if (c.mode == AnimatorCondition::Mode::Trigger) p.triggers[static_cast<size_t>(c.parameter)] = false;
    enterState(p, t.to, 0);
    return;
  }
}

void Animator::step(float deltaSeconds) {
  Playback* p = playback();
  if (!p) return;
  if (!p->pose) bindPose(*p);
  takeTransition(*p);

  const AnimatorState& s = p->controller->states()[static_cast<size_t>(p->state)];
  Ref<AnimationClip> clip = s.clip;
  // Comes before the return for a missing clip, so entering a state without one still restores the
  // defaults.
  if (!p->entered) {
    // Properties the new state does not animate go back to their defaults.
    p->pose->restoreExcept(clip.get());
    p->entered = true;
  }
  if (!clip) return;

  // The factors multiply: an animator speed of 2, a state speed of 0.5 and a parameter of 3 give
  // 3.
  float rate = speed * s.speed * (s.speedParameter >= 0 ? p->floats[static_cast<size_t>(s.speedParameter)] : 1.0f);
  // Written as a negated test so that NaN is caught too. Negative rates hold the pose; clips do
  // not run backwards.
  if (!(rate > 0)) rate = 0;
  std::vector<anim::PassedEvent> passed;
  p->head.advance(*clip, s.loop, static_cast<double>(deltaSeconds) * rate, passed);
  p->pose->apply(*clip, p->head.sampleTime(*clip, s.loop));

  // Handlers see the pose of this step; one that changes the state, disables
  // or removes this animator ends the step.
  const Ref<Animator> self(this);
  // Taken after takeTransition(), so this step's own transition does not count as a change made by
  // a handler.
  const uint64_t serial = serial_;
  for (const anim::PassedEvent& e : passed) {
    // The self test must come first: if a handler destroyed this animator, the member reads after
    // it would touch freed memory.
    if (!self || !clip || !isActiveAndEnabled() || serial_ != serial) break;
    invokeMethod(gameObject(), e.event->function, e.event->args);
  }
}

void Animator::reflect(TypeBuilder<Animator>& b) {
  // The cast on setTrigger selects the overload that takes a name, as the one taking an id shares
  // the method's name.
  b.field("controller", &Animator::controller)
      .field("updateMode", &Animator::updateMode)
      .field("speed", &Animator::speed)
      .method("setTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::setTrigger))
      .method("resetTrigger", &Animator::resetTrigger)
      .method("setFloat", &Animator::setFloat)
      .method("getFloat", &Animator::getFloat)
      .method("play", &Animator::play)
      .method("rebind", &Animator::rebind)
      .method("isPlaying", &Animator::isPlaying)
      .method("currentStateName", &Animator::currentStateName);
}

}  // namespace eng
