/*
 * Checks how animation clips and controllers load, from JSON in the test and from files on disk.
 * Two parameterized suites feed malformed data to the parsers and look for the reason in the error
 * text. The remaining tests cover an event time that is corrected instead of refused, a controller
 * file that runs in a scene, and names that have no file.
 */
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "tests/engine/anim/AnimFixture.h"

namespace animtest {
namespace {

// One malformed input, shared by the clip and controller suites. The name becomes part of the
// test's name, so it must be unique within its suite and made of letters, digits or underscores.
struct BadData {
  const char* name;
  const char* json;
  const char* problem;  // part of the error message
};

// Returns an empty string when nothing is thrown, so a loader that wrongly accepts the data fails
// the caller's search for the reason. Exceptions other than DataError pass through to the test
// framework.
std::string errorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const eng::DataError& e) {
    return e.what();
  }
  return "";
}

class BadClipTest : public AnimFixture, public testing::WithParamInterface<BadData> {};

TEST_P(BadClipTest, IsRejectedWithTheReason) {
  const std::string error = errorOf([] { eng::AnimationClip::fromJson(Json::parse(GetParam().json), "bad.json"); });
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
  // The message must also name the source it was given, so that a broken file can be found.
  EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
}

// Each row breaks one rule and is otherwise well formed, so the expected text shows which check
// fired. MixedKeySizes, for example, has one value in its first key and two in its second.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    testing::Values(
        BadData{"NotAnObject", "[]", "expected an object"},
        BadData{"UnknownProperty", R"({ "curves": [ { "property": "wobble", "keys": [ { "time": 0, "value": 1 } ] } ] })",
                "unknown property"},
        BadData{"NoKeys", R"({ "curves": [ { "property": "X.y", "keys": [] } ] })", "at least one key"},
        BadData{"MixedKeySizes",
                R"({ "curves": [ { "property": "X.y", "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": [1, 2] } ] } ] })",
                "same number of values"},
        BadData{"TransformNeedsThree",
                R"({ "curves": [ { "property": "localScale", "keys": [ { "time": 0, "value": [1, 2] } ] } ] })",
                "takes 3"},
        BadData{"NegativeKeyTime", R"({ "curves": [ { "property": "X.y", "keys": [ { "time": -1, "value": 1 } ] } ] })",
                ">= 0"},
        BadData{"EventWithoutComponent", R"({ "events": [ { "time": 0, "function": "pong" } ] })",
                "Component.method"},
        BadData{"BadInterpolation",
                R"({ "curves": [ { "property": "X.y", "interpolation": "cubic", "keys": [ { "time": 0, "value": 1 } ] } ] })",
                "\"linear\" or \"constant\""}),
    [](const auto& info) { return std::string(info.param.name); });

class BadControllerTest : public AnimFixture, public testing::WithParamInterface<BadData> {};

TEST_P(BadControllerTest, IsRejectedWithTheReason) {
  clip("c", Json::parse(R"({ "length": 1 })"));
  const std::string error =
      errorOf([] { eng::AnimatorController::fromJson(Json::parse(GetParam().json), "bad.json"); });
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// Where two checks could fire, the row satisfies the other one: UnknownTransitionTarget has an
// exitTime, so the missing state "z" is what gets reported, not a missing condition.
// TriggerUsedAsFloat declares "t", so the complaint is about its type.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerTest,
    testing::Values(
        BadData{"NoStates", R"({ "states": [] })", "at least one state"},
        BadData{"UnknownClip", R"({ "states": [ { "name": "a", "clip": "nope" } ] })", "no asset named 'nope'"},
        BadData{"UnknownDefault", R"({ "states": [ { "name": "a" } ], "defaultState": "b" })", "no state named 'b'"},
        BadData{"BoolParameter", R"({ "parameters": [ { "name": "p", "type": "bool" } ], "states": [ { "name": "a" } ] })",
                "\"trigger\" or a \"float\""},
        BadData{"TriggerUsedAsFloat",
                R"({ "parameters": [ { "name": "t", "type": "trigger" } ], "states": [ { "name": "a" } ],
                     "transitions": [ { "from": "a", "to": "a", "conditions": [ { "float": "t", "greater": 1 } ] } ] })",
                "not a float"},
        BadData{"UnknownTransitionTarget",
                R"({ "states": [ { "name": "a" } ], "transitions": [ { "from": "a", "to": "z", "exitTime": 1 } ] })",
                "no state named 'z'"},
        BadData{"AnyStateWithoutCondition",
                R"({ "states": [ { "name": "a" } ], "transitions": [ { "from": "any", "to": "a" } ] })",
                "needs a condition"},
        BadData{"DuplicateState", R"({ "states": [ { "name": "a" }, { "name": "a" } ] })", "defined twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimFixture, EventPastTheEndFiresAtTheEnd) {
  eng::log::LogCapture capture;
  auto* c = clip("late", Json::parse(R"({ "length": 1, "events": [ { "time": 3, "function": "Probe.mark" } ] })"));
  // The event at 3 s in a 1 s clip is moved to 1 s with a logged message, and the clip still
  // loads.
  EXPECT_FLOAT_EQ(c->events().front().time, 1.0f);
  EXPECT_TRUE(capture.contains("past the clip's end"));
}

// Points the resource root at the test data for the length of one test. The old root is saved and
// put back, since it is global and would otherwise leak into later tests.
class AssetFilesTest : public AnimFixture {
protected:
  void SetUp() override {
    AnimFixture::SetUp();
    saved_ = eng::Resources::root();
    eng::Resources::setRoot(GLINTRUN_TEST_DATA "/engine/anim/data");
  }
  void TearDown() override {
    eng::Resources::setRoot(saved_);
    AnimFixture::TearDown();
  }
  std::filesystem::path saved_;
};

TEST_F(AssetFilesTest, ControllerAndItsClipLoadByName) {
  auto* ctl = eng::Assets::get<eng::AnimatorController>("door");
  ASSERT_NE(ctl, nullptr);
  eng::Animator* a = animated("door", ctl);
  // Created as a child of the animated object before the first frame runs, so it is there when the
  // animator starts.
  eng::GameObject* panel = scene_.createObject("panel", &a->transform());
  frames(1, 0.25f);
  EXPECT_EQ(a->currentStateName(), "shut");
  a->setTrigger("open");
  // Four frames of 0.25 s give the opened state one full second.
  frames(4, 0.25f);
  EXPECT_NEAR(panel->transform().localEulerAngles().y, 100.0f, 1e-3);
  // The handler notes the probe's alpha, which is still at its initial 0 here.
  EXPECT_EQ(calls(), std::vector<std::string>{"opened@0"});
}

TEST_F(AssetFilesTest, MissingFileGivesNoAssetAndAnError) {
  // Must exist before the loads below, or their errors would not be captured.
  eng::log::LogCapture capture;
  EXPECT_EQ(eng::Assets::get<eng::AnimationClip>("no_such_clip"), nullptr);
  EXPECT_EQ(eng::Assets::get<eng::TimelineAsset>("no_such_timeline"), nullptr);
  EXPECT_TRUE(capture.contains("no_such_clip"));
  EXPECT_TRUE(capture.contains("no_such_timeline"));
}

}  // namespace
}  // namespace animtest
