// Clips live in assets/anim/<name>.json:
//   { "length": 1.0,            optional; defaults to the last key or event
//     "loop": false,
//     "curves": [ { "path": "child/sub", "property": "localPosition",
//                   "interpolation": "linear" | "constant",
//                   "keys": [ { "time": 0, "value": [0, 1, 0] }, ... ] } ],
//     "events": [ { "time": 0.5, "function": "Boss.attackFromAni", "args": [] } ] }
// A key value is a number, true/false (always held), a list of up to four
// numbers, or a colour "#RRGGBB[AA]"; every key of a curve has the same size.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/internal/JsonAsset.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kTransformDimensions = 3;

// Reads one key value; `isBool` reports a true/false key.
int readValue(const Json& j, CurveValue& out, bool& isBool, LoadContext& ctx) {
  isBool = false;
  // A boolean gives one value just as a number does. Only the flag tells them apart, and
  // readCurve() uses it to hold the curve instead of blending.
  if (j.is_boolean()) {
    isBool = true;
    out[0] = j.get<bool>() ? 1.0f : 0.0f;
    return 1;
  }
  if (j.is_number()) {
    out[0] = j.get<float>();
    return 1;
  }
  if (j.is_string()) {
    // A colour string counts as four values, so it can share a curve with lists of four numbers
    // but not with lists of three.
    Color c;
    Codec<Color>::fromJson(c, j, ctx);
    out = {c.r, c.g, c.b, c.a};
    return 4;
  }
  // The size test keeps readFloats() within the four slots of the output. Empty lists are refused,
  // which leaves 0 free to mean "no key read yet" in readCurve().
  if (j.is_array() && !j.empty() && j.size() <= out.size()) {
    readFloats(out.data(), j.size(), j, ctx);
    return static_cast<int>(j.size());
  }
  ctx.fail("a key value must be a number, true/false, a list of 1 to 4 numbers or a colour");
}

// Returns 0 when the name fixes no size. The keys then decide it, and readCurve() accepts such a
// name only if it contains a dot.
int requiredDimensions(const std::string& property) {
  if (property == "localPosition" || property == "localEulerAngles" || property == "localScale")
    return kTransformDimensions;
  if (property == "active") return 1;
  return 0;
}

ClipCurve readCurve(const Json& j, LoadContext& ctx) {
  anim::requireObject(j, ctx);
  std::string path = anim::memberOr<std::string>(j, "path", "", ctx);
  std::string property = anim::member<std::string>(j, "property", ctx);
  // Only the form of a component property is checked, as there is no object here to look it up on:
  // "hp" fails, "Text.fontSize" passes.
  if (requiredDimensions(property) == 0 && property.find('.') == std::string::npos) {
    LoadContext::Scope s(ctx, "property");
    ctx.fail("unknown property '" + property + "' (expected a transform value, \"active\" or \"Component.field\")");
  }
  const std::string interp = anim::memberOr<std::string>(j, "interpolation", "linear", ctx);
  if (interp != "linear" && interp != "constant") {
    LoadContext::Scope s(ctx, "interpolation");
    ctx.fail("expected \"linear\" or \"constant\", got \"" + interp + "\"");
  }
  // Visibility has no halfway value, so "active" is held even when the file asks for linear. A
  // boolean key further down can still turn holding on.
  bool held = interp == "constant" || property == "active";

  const Json& keysJson = anim::arrayOr(j, "keys", ctx);
  if (keysJson.empty()) ctx.fail("a curve needs at least one key");
  std::vector<Keyframe> keys;
  int dims = 0;
  LoadContext::Scope ks(ctx, "keys");
  for (size_t i = 0; i < keysJson.size(); ++i) {
    LoadContext::Scope s(ctx, i);
    anim::requireObject(keysJson[i], ctx);
    Keyframe k;
    k.time = anim::member<float>(keysJson[i], "time", ctx);
    // The finite test is needed besides the sign test: NaN is not less than 0, and it would upset
    // the sort by time below.
    if (!std::isfinite(k.time) || k.time < 0) ctx.fail("a key time must be a number of seconds >= 0");
    if (!keysJson[i].contains("value")) ctx.fail("missing \"value\"");
    bool isBool = false;
    LoadContext::Scope vs(ctx, "value");
    const int n = readValue(keysJson[i]["value"], k.value, isBool, ctx);
    // The first key sets the size and later ones must match it: [0, 1, 0] followed by 5 is an
    // error.
    if (dims != 0 && n != dims) ctx.fail("every key of a curve must have the same number of values");
    dims = n;
    // One boolean key is enough to hold the whole curve, whatever the other keys are.
    held = held || isBool;
    keys.push_back(k);
  }
  // Catches curves whose keys agree with each other but not with the property, such as localScale
  // with the single number 2.
  if (const int want = requiredDimensions(property); want != 0 && dims != want)
    ctx.fail("'" + property + "' takes " + std::to_string(want) + " value(s) per key");
  // Stable, because keys sharing a time form a step in file order: values 0 and 5, both at 1 s,
  // lead up to 0 and then jump to 5.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return {std::move(path), std::move(property),
          AnimationCurve(dims, held ? CurveInterpolation::Constant : CurveInterpolation::Linear, std::move(keys))};
}

AnimationEvent readEvent(const Json& j, LoadContext& ctx) {
  anim::requireObject(j, ctx);
  AnimationEvent e;
  e.time = anim::member<float>(j, "time", ctx);
  if (!std::isfinite(e.time) || e.time < 0) ctx.fail("an event time must be a number of seconds >= 0");
  e.function = anim::member<std::string>(j, "function", ctx);
  // Only the dot is checked here, not whether such a component or method exists.
  if (e.function.find('.') == std::string::npos) ctx.fail("an event calls \"Component.method\"");
  e.args = anim::memberOr<Json>(j, "args", Json::array(), ctx);
  if (!e.args.is_array()) ctx.fail("\"args\" must be a list");
  return e;
}

}  // namespace

// Curves and events are read before the length, because the default length comes from them.
std::unique_ptr<AnimationClip> AnimationClip::fromJson(const Json& j, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  anim::requireObject(j, ctx);
  auto clip = std::make_unique<AnimationClip>();
  clip->loop_ = anim::memberOr<bool>(j, "loop", false, ctx);
  {
    const Json& curves = anim::arrayOr(j, "curves", ctx);
    LoadContext::Scope s(ctx, "curves");
    for (size_t i = 0; i < curves.size(); ++i) {
      LoadContext::Scope cs(ctx, i);
      clip->curves_.push_back(readCurve(curves[i], ctx));
    }
  }
  {
    const Json& events = anim::arrayOr(j, "events", ctx);
    LoadContext::Scope s(ctx, "events");
    for (size_t i = 0; i < events.size(); ++i) {
      LoadContext::Scope es(ctx, i);
      clip->events_.push_back(readEvent(events[i], ctx));
    }
  }
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

  // Curves ending at 1.0 and 1.5 s and an event at 2.0 s give 2.0. A clip with neither curves nor
  // events gets 0.
  float last = 0;
  for (const auto& c : clip->curves_) last = std::max(last, c.curve.endTime());
  for (const auto& e : clip->events_) last = std::max(last, e.time);
  // A given length may be shorter than the last key. The curves are left whole in that case, and
  // only events are moved.
  clip->length_ = anim::memberOr<float>(j, "length", last, ctx);
  if (!std::isfinite(clip->length_) || clip->length_ < 0) {
    LoadContext::Scope s(ctx, "length");
    ctx.fail("the length must be a number of seconds >= 0");
  }
  // An event past the end would never be reached; it fires at the end instead.
  for (auto& e : clip->events_) {
    // The order by time survives this: with a length of 1, events at 0.5, 1.2 and 1.4 become 0.5,
    // 1 and 1.
    if (e.time > clip->length_) {
      log::warn("{}: event '{}' at {} s lies past the clip's end ({} s); it fires at the end", file, e.function,
                e.time, clip->length_);
      e.time = clip->length_;
    }
  }
  return clip;
}

std::unique_ptr<Asset> AnimationClip::load(std::string_view name) { return anim::loadJsonAsset<AnimationClip>("anim/", name); }

}  // namespace eng
