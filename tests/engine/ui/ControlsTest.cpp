// Slider and toggle values, and the calls they make: from code, from the
// pointer and as wired in scene data.
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <limits>

#include "engine/core/LoadContext.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using eng::Vec2;
using Calls = std::vector<std::string>;

// Builds by hand what scene data would otherwise wire: a target object, a "Type.method" name and
// fixed arguments. With the arguments left empty, the control's own value is passed if the method
// takes one.
eng::MethodBinding callTo(eng::GameObject& target, const std::string& method, eng::Json args = eng::Json::array()) {
  eng::MethodBinding b;
  b.target = &target;
  b.hasTarget = true;
  b.method = method;
  b.args = std::move(args);
  return b;
}

class ControlsTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    root = canvas("Canvas");
    log = scene.createObject("log")->addComponent<Recorder>();
    // The slider is centred on (540, 960) and 1000 wide, so it spans x from 40 to 1040. The
    // pointer tests work out their values from that.
    eng::GameObject* go = image("volume", root, {.position = {0, 0}, .size = {1000, 40}});
    slider = go->addComponent<eng::Slider>();
    slider->onValueChanged.calls.push_back(callTo(log->gameObject(), "Recorder.level"));
    // The slider shows its value by moving this rect's right anchor, so the pointer test can read
    // it there.
    slider->fillRect = &rectOf(element("fill", go, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
  }
  eng::GameObject* root = nullptr;
  Recorder* log = nullptr;
  eng::Slider* slider = nullptr;
};

struct SetCase {
  const char* name;
  float min, max;
  bool whole;
  float set;
  float want;
};
// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class SliderFromCode : public ControlsTest, public ::testing::WithParamInterface<SetCase> {};

// Writing the fields directly reports nothing, so the single logged call comes from setValue().
// The log must carry the stored value, not the one asked for: with a range of -80 to 0, setting
// -100 logs "level:-80".
TEST_P(SliderFromCode, StoresTheConstrainedValueAndReportsIt) {
  const SetCase& c = GetParam();
  slider->minValue = c.min;
  slider->maxValue = c.max;
  slider->wholeNumbers = c.whole;
  slider->setValue(c.set);
  EXPECT_EQ(slider->value, c.want);
  EXPECT_EQ(log->calls, Calls{"level:" + fmt::format("{}", c.want)});
}

// NaN needs a case of its own because each ordering comparison with it is false, so a plain clamp
// can let it through. Here it must end at the minimum.
INSTANTIATE_TEST_SUITE_P(Values, SliderFromCode,
                         ::testing::Values(SetCase{"InRange", 0, 1, false, 0.25f, 0.25f},
                                           SetCase{"AboveMax", 0, 1, false, 3, 1},
                                           SetCase{"MixerFloor", -80, 0, false, -100, -80},
                                           SetCase{"WholeNumbersRound", 0, 10, true, 3.6f, 4},
                                           SetCase{"NotANumberGoesToMin", 0, 1, false,
                                                   std::numeric_limits<float>::quiet_NaN(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start-up volume restore sets the value the slider already has and must still reach the mixer.
TEST_F(ControlsTest, SettingTheSameValueFromCodeStillReports) {
  // The direct write reports nothing; both log entries come from the two calls that follow,
  // although neither changes the value.
  slider->value = 0.5f;
  slider->setValue(0.5f);
  slider->setValue(0.5f);
  EXPECT_EQ(log->calls, (Calls{"level:0.5", "level:0.5"}));
}

TEST_F(ControlsTest, PointerSetsTheValueByPositionAndReportsChanges) {
  layout();
  // (790 - 40) / 1000 gives 0.75. The five-pixel move to 795 adds no report, the move far past the
  // right end gives 1, and the release at the same spot adds nothing.
  pressAt({790, 960});  // three quarters across 40..1040
  moveTo({795, 960});
  moveTo({2000, 960});
  releaseAt({2000, 960});
  EXPECT_EQ(log->calls, (Calls{"level:0.75", "level:1"}));
  layout();
  // The fill follows the value once layout has run again.
  EXPECT_EQ(rectOf(&slider->fillRect->gameObject()).anchorMax.x, 1.0f);
  slider->interactable = false;
  layout();
  // This press would mean (240 - 40) / 1000 = 0.2, but a slider that is not interactable keeps its
  // 1.
  pressAt({240, 960});
  releaseAt({240, 960});
  EXPECT_EQ(slider->value, 1.0f);
}

// Only a call without fixed arguments to a method that takes one receives the value.
TEST_F(ControlsTest, TheValueGoesOnlyToCallsThatTakeIt) {
  slider->onValueChanged.calls.push_back(callTo(log->gameObject(), "Recorder.say", eng::Json::array({"fixed"})));
  slider->onValueChanged.calls.push_back(callTo(log->gameObject(), "Recorder.hit"));
  slider->setValue(0.3f);
  // The calls run in the order they were added. The fixed argument wins over the slider's value,
  // and hit gets none.
  EXPECT_EQ(log->calls, (Calls{"level:0.3", "say:fixed", "hit"}));
}

TEST_F(ControlsTest, ToggleClickFlipsAndReportsOnlyChanges) {
  eng::GameObject* go = image("sound", root, {.position = {0, 400}, .size = {100, 100}});
  auto* toggle = go->addComponent<eng::Toggle>();
  auto* check = image("check", go)->getComponent<eng::Image>();
  toggle->graphic = check;
  toggle->onValueChanged.calls.push_back(callTo(log->gameObject(), "Recorder.flag"));
  // The toggle sits 400 above the centre and y grows upwards: 960 + 400 = 1360.
  pressAt({540, 1360});
  releaseAt({540, 1360});
  layout();
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(check->shown());
  // The click has already turned it off, so this changes nothing and is not logged. That differs
  // from the slider, whose setValue() reports each time.
  toggle->setIsOn(false);
  toggle->setIsOn(true);
  EXPECT_EQ(log->calls, (Calls{"flag:off", "flag:on"}));
}

// Loads a menu from data into the scene that already holds the fixture's slider. The button and
// the slider both cover the screen centre, so canvas order matters for where the press goes.
class WiredScene : public ControlsTest {
protected:
  void load(const eng::Json& clickCalls) {
    // In these nested braces a list becomes an object when each of its entries is a pair starting
    // with a string, and an array otherwise. One brace more or less therefore changes the
    // document's shape.
    const eng::Json doc = {
        {"name", "wired"},
        {"objects",
         {{{"name", "Menu"},
           {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"sortingOrder", 3}}}},
           {"children",
            {{{"name", "play"},
              {"components",
               {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}},
                {{"type", "Image"}, {"sprite", "rounded"}, {"imageType", "Sliced"}},
                {{"type", "Recorder"}},
                {{"type", "Button"}, {"onClick", clickCalls}}}}}}}},
          {{"name", "sink"}, {"components", {{{"type", "Recorder"}}}}}}}};
    eng::SceneLoader::loadSceneJson(scene, doc, "wired.json");
  }
  // The path must name an object with a Recorder, as neither lookup is checked.
  static Calls& callsOn(const char* path) { return eng::find(path)->getComponent<Recorder>()->calls; }
};

TEST_F(WiredScene, DataBindsCallsByNameWithTargetsAndArguments) {
  // A bare string calls a method on the button's own object; the long form names another target
  // and fixed arguments.
  load({"Recorder.hit", {{"target", "sink"}, {"call", "Recorder.say"}, {"args", {"from data"}}}});
  pressAt({540, 960});
  releaseAt({540, 960});
  EXPECT_EQ(callsOn("Menu/play"), Calls{"hit"});
  EXPECT_EQ(callsOn("sink"), Calls{"say:from data"});
}

TEST_F(WiredScene, MalformedCallsStopTheLoad) {
  // In order: a name without its type, a key that is not known, a target that does not exist, and
  // an entry with no method to call.
  const eng::Json bad[] = {
      "hit",
      {{"call", "Recorder.hit"}, {"method", "Recorder.hit"}},
      {{"target", "nowhere"}, {"call", "Recorder.hit"}},
      {{"args", {1}}},
  };
  for (const eng::Json& b : bad) {
    EXPECT_THROW(load(eng::Json::array({b})), eng::DataError) << b.dump();
  }
}

}  // namespace
}  // namespace uitest
