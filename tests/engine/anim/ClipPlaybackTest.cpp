/*
 * Checks what clip playback does to a live object: which values the curves write and which events
 * fire. Both suites build a clip and a one-state controller from JSON, put an animator on "box",
 * run frames by hand and compare the outcome. The property suite jumps to one moment and samples
 * it, then reads the object back. The event suite lets time run in steps of different sizes and
 * reads the recorded calls().
 */
#include <functional>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimFixture.h"

namespace animtest {
namespace {

using eng::GameObject;

// One curve on "box" (which has a child "arm/hand"), sampled at `at` of 1 s.
struct PropertyCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  const char* curve;
  float at;
  std::function<void(GameObject&)> check;
};

class ClipPropertyTest : public AnimFixture, public testing::WithParamInterface<PropertyCase> {};

TEST_P(ClipPropertyTest, SampledValueReachesTheProperty) {
  const PropertyCase& c = GetParam();
  clip("one", Json::parse(std::string(R"({ "length": 1, "curves": [ )") + c.curve + " ] }"));
  auto* ctl = controller("one", Json::parse(R"({ "states": [ { "name": "s", "clip": "one" } ] })"));
  eng::Animator* a = animated("box", ctl);
  GameObject* arm = scene_.createObject("arm", &probe_->transform());
  scene_.createObject("hand", &arm->transform());
  // y and z start at 7, so the one-number key [4] must end as (4, 7, 7): the keyed component
  // changes and the others keep what they held.
  probe_->offset = {0, 7, 7};
  a->play("s", 0, c.at);
  // A step of 0 s applies the pose without moving time on, so the sample is taken at c.at itself.
  frames(1, 0.0f);
  c.check(probe_->gameObject());
}

Probe& probeOf(GameObject& go) { return *go.getComponent<Probe>(); }

// At 0.26 the int curve blends to 2.6, which rounds to 3 where truncation would give 2. The bool
// key at 0.5 s reads false at 0.4 and true at exactly 0.5, so a key counts from its own time on.
// Constant interpolation gives 1 at 0.9, where a linear blend would give 2.8. The last two rows
// expect an unknown path or an unsuitable key shape to change nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ClipPropertyTest,
    testing::Values(
        PropertyCase{"IntFieldRoundsTheBlend",
                     R"({ "property": "Probe.count", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 10 } ] })",
                     0.26f, [](GameObject& go) { EXPECT_EQ(probeOf(go).count, 3); }},
        PropertyCase{"BoolFieldIsHeldUntilTheNextKey",
                     R"({ "property": "Probe.flag", "keys": [ { "time": 0, "value": false }, { "time": 0.5, "value": true } ] })",
                     0.4f, [](GameObject& go) { EXPECT_FALSE(probeOf(go).flag); }},
        PropertyCase{"BoolFieldAfterItsKey",
                     R"({ "property": "Probe.flag", "keys": [ { "time": 0, "value": false }, { "time": 0.5, "value": true } ] })",
                     0.5f, [](GameObject& go) { EXPECT_TRUE(probeOf(go).flag); }},
        PropertyCase{"ColourFieldFromHexKeys",
                     R"({ "property": "Probe.tint", "keys": [ { "time": 0, "value": "#FF0000" }, { "time": 1, "value": "#0000FF80" } ] })",
                     0.5f,
                     [](GameObject& go) {
                       const eng::Color t = probeOf(go).tint;
                       EXPECT_FLOAT_EQ(t.r, 0.5f);
                       EXPECT_FLOAT_EQ(t.b, 0.5f);
                       // A six-digit colour has alpha 1 and the second key's 80 is 128 of 255, so
                       // halfway gives about 0.751.
                       EXPECT_NEAR(t.a, (1.0f + 128.0f / 255.0f) / 2, 1e-6);
                     }},
        PropertyCase{"ShortKeysLeaveTheRestOfAVector",
                     R"({ "property": "Probe.offset", "keys": [ { "time": 0, "value": [4] } ] })", 0.0f,
                     [](GameObject& go) { EXPECT_EQ(probeOf(go).offset, eng::Vec3(4, 7, 7)); }},
        PropertyCase{"ConstantInterpolationHolds",
                     R"({ "property": "Probe.alpha", "interpolation": "constant",
                          "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 3 } ] })",
                     0.9f, [](GameObject& go) { EXPECT_FLOAT_EQ(probeOf(go).alpha, 1.0f); }},
        PropertyCase{"EulerAnglesOnAGrandchild",
                     R"({ "path": "arm/hand", "property": "localEulerAngles",
                          "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 90, 0] } ] })",
                     0.5f,
                     [](GameObject& go) {
                       EXPECT_NEAR(go.child("arm/hand")->transform().localEulerAngles().y, 45.0f, 1e-3);
                     }},
        PropertyCase{"ActiveFlagOfAChild",
                     R"({ "path": "arm", "property": "active", "keys": [ { "time": 0, "value": true }, { "time": 0.5, "value": false } ] })",
                     0.75f, [](GameObject& go) { EXPECT_FALSE(go.child("arm")->activeSelf()); }},
        PropertyCase{"MissingChildIsSkipped",
                     R"({ "path": "leg", "property": "localScale", "keys": [ { "time": 0, "value": [2, 2, 2] } ] })",
                     0.0f, [](GameObject& go) { EXPECT_EQ(go.child("arm")->transform().localScale(), eng::vec3::one); }},
        PropertyCase{"FieldThatCannotTakeTheKeysIsSkipped",
                     R"({ "property": "Probe.alpha", "keys": [ { "time": 0, "value": [1, 2, 3] } ] })", 0.0f,
                     [](GameObject& go) { EXPECT_FLOAT_EQ(probeOf(go).alpha, 0.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Events a, b, c at 0, 0.5 and 1 s of a 1 s clip; 2.5 s of playback in
// steps of different sizes (the animator's speed stretches one frame).
struct PassCase {
  const char* name;
  bool loop;
  // In a new row, frames x 0.25 s x speed must come to 2.5 s or the shared expectations no longer
  // fit: 20 x 0.25 x 0.5, 5 x 0.25 x 2 and 1 x 0.25 x 10 all do.
  float speed;
  int frames;
  std::vector<std::string> expected;
};

class EventPassTest : public AnimFixture, public testing::WithParamInterface<PassCase> {};

TEST_P(EventPassTest, EachEventFiresOncePerPassInTimeOrder) {
  const PassCase& c = GetParam();
  // The events stand out of time order here, so a player that fired them as listed would report c
  // first.
  clip("ticks", Json::parse(R"({ "length": 1, "events": [
      { "time": 1, "function": "Probe.mark", "args": ["c"] },
      { "time": 0, "function": "Probe.mark", "args": ["a"] },
      { "time": 0.5, "function": "Probe.mark", "args": ["b"] } ] })"));
  auto* ctl = controller("ticks", Json::parse(std::string(R"({ "states": [ { "name": "s", "clip": "ticks", "loop": )") +
                                              (c.loop ? "true" : "false") + " } ] }"));
  eng::Animator* a = animated("box", ctl);
  a->speed = c.speed;
  frames(c.frames, 0.25f);
  std::vector<std::string> tags;
  for (const auto& call : calls()) tags.push_back(call.substr(0, call.find('@')));
  EXPECT_EQ(tags, c.expected);
}

// Two whole passes and the start of a third. Playback ends exactly on the third b, at 2.5 s, and
// that b is not expected: an event that time has only just reached waits for the next step. A run
// that does not loop still expects its c, which lies on the clip's end.
const std::vector<std::string> kLooped = {"a", "b", "c", "a", "b", "c", "a"};

INSTANTIATE_TEST_SUITE_P(Steps, EventPassTest,
                         testing::Values(PassCase{"LoopSmallSteps", true, 0.5f, 20, kLooped},
                                         PassCase{"LoopLargeSteps", true, 2.0f, 5, kLooped},
                                         PassCase{"LoopOneStep", true, 10.0f, 1, kLooped},
                                         PassCase{"OnceSmallSteps", false, 0.5f, 20, {"a", "b", "c"}},
                                         PassCase{"OnceOneStep", false, 10.0f, 1, {"a", "b", "c"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace animtest
