// Controllers live in assets/anim/controllers/<name>.json:
//   { "parameters": [ { "name": "hit", "type": "trigger" },
//                     { "name": "aniSpdBySpd", "type": "float", "default": 1 } ],
//     "defaultState": "idle",           optional; the first state otherwise
//     "states": [ { "name": "idle", "clip": "boss_idle", "speed": 1,
//                   "speedParameter": "aniSpdBySpd", "loop": true } ],
//     "transitions": [ { "from": "any", "to": "hit", "conditions": [ { "trigger": "hit" } ] },
//                      { "from": "hit", "to": "idle", "exitTime": 1,
//                        "conditions": [ { "float": "aniSpdBySpd", "greater": 0.5 } ] } ] }
// A state's "loop" defaults to its clip's. A condition is { "trigger": name },
// { "float": name, "greater": x } or { "float": name, "less": x }. A transition
// without conditions leaves at "exitTime" (1 when not given).
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/anim/internal/JsonAsset.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Turns a parameter name into its index and checks its type, so what is stored later is an index
// known to fit its use. The type check indexes with i right after the name check, so it counts on
// ctx.fail not returning; a -1 would be cast to a huge index.
int parameterOf(const AnimatorController& c, const std::string& name, ParameterType want, LoadContext& ctx) {
  const int i = c.findParameter(name);
  if (i < 0) ctx.fail("no parameter named '" + name + "'");
  if (c.parameters()[static_cast<size_t>(i)].type != want)
    ctx.fail("parameter '" + name + "' is not a " + (want == ParameterType::Float ? "float" : "trigger"));
  return i;
}

// Finds a state among those already loaded, so the default state and the transitions can be read
// only once the whole "states" list is in.
int stateOf(const AnimatorController& c, const std::string& name, LoadContext& ctx) {
  const int i = c.findState(name);
  if (i < 0) ctx.fail("no state named '" + name + "'");
  return i;
}

// Keys are tried in order: "trigger" before "float", then "greater" before "less". { "float": "v",
// "greater": 0.5, "less": 2 } therefore becomes Greater 0.5 and the "less" is dropped; a range
// takes two conditions. A trigger condition keeps the default mode, which is Trigger, and a
// threshold of 0.
AnimatorCondition readCondition(const AnimatorController& c, const Json& j, LoadContext& ctx) {
  anim::requireObject(j, ctx);
  AnimatorCondition cond;
  if (j.contains("trigger")) {
    cond.parameter = parameterOf(c, anim::member<std::string>(j, "trigger", ctx), ParameterType::Trigger, ctx);
    return cond;
  }
  cond.parameter = parameterOf(c, anim::member<std::string>(j, "float", ctx), ParameterType::Float, ctx);
  if (j.contains("greater")) {
    cond.mode = AnimatorCondition::Mode::Greater;
    cond.threshold = anim::member<float>(j, "greater", ctx);
  } else if (j.contains("less")) {
    cond.mode = AnimatorCondition::Mode::Less;
    cond.threshold = anim::member<float>(j, "less", ctx);
  } else {
    ctx.fail("a float condition needs \"greater\" or \"less\"");
  }
  return cond;
}

}  // namespace

// Linear search giving -1 for an unknown name. That equals AnimatorTransition::kAnyState, so a
// result must be checked before it is stored as a transition's source.
int AnimatorController::findState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives -1 for an unknown name, the same value that marks a state without a speed parameter.
int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Reads parameters, then states, then the default state and transitions, because each part refers
// to earlier ones by index. The lists are only appended to while loading, so an index taken early
// stays right. Changing this order would make valid names fail to resolve.
std::unique_ptr<AnimatorController> AnimatorController::fromJson(const Json& j, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  anim::requireObject(j, ctx);
  auto c = std::make_unique<AnimatorController>();

  const Json& params = anim::arrayOr(j, "parameters", ctx);
  {
    LoadContext::Scope s(ctx, "parameters");
    for (size_t i = 0; i < params.size(); ++i) {
      LoadContext::Scope ps(ctx, i);
      anim::requireObject(params[i], ctx);
      AnimatorParameter p;
      p.name = anim::member<std::string>(params[i], "name", ctx);
      const std::string type = anim::member<std::string>(params[i], "type", ctx);
      if (type == "trigger") {
        p.type = ParameterType::Trigger;
      } else if (type == "float") {
        p.type = ParameterType::Float;
        // Read for floats alone; a "default" on a trigger is ignored and its value stays 0.
        p.defaultValue = anim::memberOr<float>(params[i], "default", 0.0f, ctx);
      } else {
        ctx.fail("a parameter is a \"trigger\" or a \"float\", got \"" + type + "\"");
      }
      // Must run before the push_back, or each parameter would find itself and count as a
      // duplicate.
      if (c->findParameter(p.name) >= 0) ctx.fail("parameter '" + p.name + "' is defined twice");
      c->parameters_.push_back(std::move(p));
    }
  }

  const Json& states = anim::arrayOr(j, "states", ctx);
  // With at least one state, the initial defaultState_ of 0 is a valid index even when the file
  // names none.
  if (states.empty()) ctx.fail("a controller needs at least one state");
  {
    LoadContext::Scope s(ctx, "states");
    for (size_t i = 0; i < states.size(); ++i) {
      LoadContext::Scope ss(ctx, i);
      anim::requireObject(states[i], ctx);
      AnimatorState st;
      st.name = anim::member<std::string>(states[i], "name", ctx);
      if (c->findState(st.name) >= 0) ctx.fail("state '" + st.name + "' is defined twice");
      st.clip = anim::memberOr<Ref<AnimationClip>>(states[i], "clip", nullptr, ctx);
      st.speed = anim::memberOr<float>(states[i], "speed", 1.0f, ctx);
      // The isfinite test is needed for NaN, which passes "< 0" as false. Zero is accepted.
      if (!std::isfinite(st.speed) || st.speed < 0) ctx.fail("a state's speed must be >= 0");
      if (states[i].contains("speedParameter")) {
        const auto param = anim::member<std::string>(states[i], "speedParameter", ctx);
        LoadContext::Scope ps(ctx, "speedParameter");
        st.speedParameter = parameterOf(*c, param, ParameterType::Float, ctx);
      }
      // A state without a clip defaults to not looping; the null test also keeps clip->loop() from
      // being reached through an empty reference.
      st.loop = anim::memberOr<bool>(states[i], "loop", st.clip && st.clip->loop(), ctx);
      c->states_.push_back(std::move(st));
    }
  }
  if (j.contains("defaultState")) {
    LoadContext::Scope s(ctx, "defaultState");
    c->defaultState_ = stateOf(*c, anim::member<std::string>(j, "defaultState", ctx), ctx);
  }

  const Json& transitions = anim::arrayOr(j, "transitions", ctx);
  // Collected apart so that any-state transitions can be put in front at the end without losing
  // file order within either group.
  std::vector<AnimatorTransition> fromAny, fromState;
  {
    LoadContext::Scope s(ctx, "transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
      LoadContext::Scope ts(ctx, i);
      const Json& tj = transitions[i];
      anim::requireObject(tj, ctx);
      AnimatorTransition t;
      const std::string from = anim::member<std::string>(tj, "from", ctx);
      // "any" is tested before the state names, so a state called "any" cannot be named as a
      // source, though "to" can still reach it.
      t.from = from == "any" ? AnimatorTransition::kAnyState : stateOf(*c, from, ctx);
      t.to = stateOf(*c, anim::member<std::string>(tj, "to", ctx), ctx);
      const Json& conds = anim::arrayOr(tj, "conditions", ctx);
      LoadContext::Scope cs(ctx, "conditions");
      for (size_t k = 0; k < conds.size(); ++k) {
        LoadContext::Scope ks(ctx, k);
        t.conditions.push_back(readCondition(*c, conds[k], ctx));
      }
      if (tj.contains("exitTime")) t.exitTime = anim::member<float>(tj, "exitTime", ctx);
      // This tests whether an exit time was given, not its value: an explicit 0 stays 0. Without
      // conditions, a missing one becomes 1, the end of the source state. With conditions it stays
      // unset.
      if (t.conditions.empty() && !t.exitTime) {
        if (t.from == AnimatorTransition::kAnyState) ctx.fail("an any-state transition needs a condition");
        t.exitTime = 1.0f;
      }
      t.toSelf = anim::memberOr<bool>(tj, "toSelf", false, ctx);
      (t.from == AnimatorTransition::kAnyState ? fromAny : fromState).push_back(std::move(t));
    }
  }
  // Order matters because the animator takes the first transition that holds. A file listing
  // idle→hit, any→die, hit→idle is stored as any→die, idle→hit, hit→idle, so "die" wins when
  // several hold at once.
  c->transitions_ = std::move(fromAny);
  c->transitions_.insert(c->transitions_.end(), fromState.begin(), fromState.end());
  return c;
}

std::unique_ptr<Asset> AnimatorController::load(std::string_view name) { return anim::loadJsonAsset<AnimatorController>("anim/controllers/", name); }

}  // namespace eng
