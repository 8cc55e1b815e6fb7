/*
 * Checks the state right after a launch: defaults from an empty store, restored progress, stage id
 * parsing, language, area warp, audio and duplicate controllers. Most tests fill the store, run
 * the first frame through `launch`, and compare fields, texts and stored values. Tests that must
 * act before the components start use `load` and step the frame themselves, or add objects after a
 * launch and run one more frame.
 */
#include "SpineFixture.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "src/game/SceneAccess.h"

namespace spinetest {
namespace {

// The five gift coins are already in `coinN` while the label still reads "0". `fstPop` is stored
// as 1 so that the next start does not give them again.
TEST_F(SpineTest, FirstLaunchWithAnEmptyStoreStartsFromDefaults) {
  launch();
  // The first-start gift is counted at once and shown coin by coin later.
  EXPECT_EQ(ec().coinN, 5);
  EXPECT_EQ(store().getInt("fstPop"), 1);
  EXPECT_EQ(ec().gameCount, 1);
  EXPECT_EQ(ec().stgn, 0);
  EXPECT_EQ(ec().stgnTop, 0);
  EXPECT_EQ(ec().Bscore, 0);
  EXPECT_EQ(ec().loclang, "en");
  EXPECT_EQ(gc().temaN, "0");
  EXPECT_EQ(gc().newstg, "0");
  // The stored id was empty; the build put "0-0" in its place.
  EXPECT_FALSE(store().lookup("temaStgN").has_value());
  EXPECT_EQ(gc().tsn, "0-0");
  EXPECT_EQ(textAt("Canvas/Score"), "Best  0");
  EXPECT_EQ(textAt("Canvas/coinN"), "0");
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
  EXPECT_EQ(eng::Time::targetFrameRate(), 60);
  ASSERT_NE(at("title"), nullptr);
  EXPECT_EQ(at("inGaUi"), nullptr);
  EXPECT_NE(at("fieldVfx"), nullptr);
  EXPECT_EQ(at("aySure"), nullptr);
}

// `gCount` 4 becomes 5 because the launch itself is counted. The coins stay at 12, without the
// gift, since `fstPop` is already 1.
TEST_F(SpineTest, StoredProgressIsLoadedAndShown) {
  launch([](eng::SettingsStore& s) {
    s.setInt("gCount", 4);
    s.setInt("fstPop", 1);
    s.setInt("coinNb", 12);
    s.setInt("Bscore", 640);
    s.setInt("stgn", 17);
    s.setInt("stgnTop", 23);
    s.setInt("ptCount", 9);
    s.setInt("difficulty", 6);
    s.setInt("ybBreakN", 70);
    s.setFloat("musicVol", -12.5f);
    s.setFloat("soundVol", -3);
  });
  EXPECT_EQ(ec().gameCount, 5);
  EXPECT_EQ(ec().coinN, 12);
  EXPECT_EQ(ec().playTotalCount, 9);
  EXPECT_EQ(ec().stgn, 17);
  EXPECT_EQ(gc().difficulty, 6);
  EXPECT_EQ(gc().ybBreakN, 70);
  EXPECT_EQ(textAt("Canvas/coinN"), "12");
  EXPECT_EQ(textAt("Canvas/Score"), "Best  640");
  // The controller's start builds the top stage, so that is the counter the next save writes.
  EXPECT_EQ(ec().stgnImsi, 23);
  EXPECT_EQ(textAt("Canvas/warpUi/n"), "23");
  // The fallback 1.0 lies above the sliders' maximum of 0 dB, so a missing slider cannot pass for
  // a restored value.
  auto slider = [](const char* name) {
    auto v = game::scene::sliderValue(at("CanvasTop")->child(std::string("settingBox/audioSliders/") + name));
    return v.value_or(1.0f);
  };
  EXPECT_FLOAT_EQ(slider("musicSlider"), -12.5f);
  EXPECT_FLOAT_EQ(slider("soundSlider"), -3.0f);
}

// `stored` is the id in the store; the other fields are the zone, stage, challenge flag and id
// expected after the launch.
struct IdCase {
  const char* stored;
  const char* zone;
  const char* stage;
  bool challenge;
  const char* tsn;
};

class StoredStageId : public SpineTest, public ::testing::WithParamInterface<IdCase> {};

// Only an id of two numbers around one "-" is split. An id without a "-", such as "5", leaves zone
// and stage at "0" but is kept unchanged in `tsn`, while an empty or malformed one is replaced by
// "0-0". Zone 999 turns `chelMode` on.
TEST_P(StoredStageId, SplitsIntoZoneAndStage) {
  const IdCase& c = GetParam();
  launch([&](eng::SettingsStore& s) { s.setString("temaStgN", c.stored); });
  EXPECT_EQ(gc().temaN, c.zone);
  EXPECT_EQ(gc().newstg, c.stage);
  EXPECT_EQ(gc().chelMode, c.challenge);
  EXPECT_EQ(gc().tsn, c.tsn);
}

// An id with a "-" that is not two numbers starts at 0-0, as an empty one does.
INSTANTIATE_TEST_SUITE_P(Ids, StoredStageId,
                         ::testing::Values(IdCase{"999-0", "999", "0", true, "999-0"},
                                           IdCase{"12-7", "12", "7", false, "12-7"},
                                           IdCase{"0-0", "0", "0", false, "0-0"}, IdCase{"5", "0", "0", false, "5"},
                                           IdCase{"", "0", "0", false, "0-0"}, IdCase{"12", "0", "0", false, "12"},
                                           IdCase{"3-12-1", "0", "0", false, "0-0"},
                                           IdCase{"999999-99999", "0", "0", false, "0-0"},
                                           IdCase{"-5", "0", "0", false, "0-0"}));

struct LangCase {
  const char* stored;
  const char* system;
  const char* expected;
};

class Language : public SpineTest, public ::testing::WithParamInterface<LangCase> {};

// A stored code wins even if it is "de" on an "en" system. With an empty one the system language
// counts, but "fr" is not taken over and yields an empty code. The system language is set before
// the launch because it is read at start.
TEST_P(Language, ComesFromTheStoreElseTheSystem) {
  const LangCase& c = GetParam();
  eng::Application::setSystemLanguage(c.system);
  launch([&](eng::SettingsStore& s) { s.setString("localang", c.stored); });
  EXPECT_EQ(ec().loclang, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, Language,
                         ::testing::Values(LangCase{"", "ko", "ko"}, LangCase{"", "ja", "ja"}, LangCase{"", "fr", ""},
                                           LangCase{"ja", "ko", "ja"}, LangCase{"de", "en", "de"}));

struct WarpCase {
  int tema9topSn;
  int temaTopOk;
  int expected;
};

class UnknownAreaWarp : public SpineTest, public ::testing::WithParamInterface<WarpCase> {};

// Reaching the zone, a `tema9topSn` of 1, lifts `temaTopOk` from 0 to 1. Values of 1 or 2 stay as
// they are, so a later launch does not set the offer back.
TEST_P(UnknownAreaWarp, IsOfferedOnceZoneNineWasReached) {
  const WarpCase& c = GetParam();
  launch([&](eng::SettingsStore& s) {
    s.setInt("tema9topSn", c.tema9topSn);
    s.setInt("temaTopOk", c.temaTopOk);
  });
  EXPECT_EQ(store().getInt("temaTopOk"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ladder, UnknownAreaWarp,
                         ::testing::Values(WarpCase{0, 0, 0}, WarpCase{1, 0, 1}, WarpCase{16, 2, 2}, WarpCase{16, 1, 1}));

// Uses `load` so that the handler is attached before the components start. The first frame then
// restores the slider to -24, its change event calls `musicVol` on the handler, and the mixer
// receives the value.
TEST_F(SpineTest, RestoredSliderValuesReachTheMixer) {
  load([](eng::SettingsStore& s) { s.setFloat("musicVol", -24); });
  eng::GameObject* slider = at("CanvasTop")->child("settingBox/audioSliders/musicSlider");
  auto* handler = slider->addComponent(*eng::TypeRegistry::find("audioSlider"));
  auto* s = slider->getComponent<eng::Slider>();
  eng::LoadContext ctx = eng::LoadContext::runtime();
  // The event target is built from the registered type's own name, so the binding fits whichever
  // type holds that name.
  eng::Codec<eng::UiEvent>::fromJson(s->onValueChanged, nlohmann::json(handler->typeInfo().name() + ".musicVol"), ctx);
  frames(1);
  float db = 0;
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("musicVol", db));
  EXPECT_FLOAT_EQ(db, -24);
}

// The stored "off" must take effect during the launch, with no user action.
TEST_F(SpineTest, SoundSwitchOffSilencesTheMaster) {
  launch([](eng::SettingsStore& s) { s.setString("sox", "off"); });
  float db = 0;
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("master", db));
  EXPECT_FLOAT_EQ(db, eng::AudioMixer::kSilenceDb);
}

// The duplicates must remove themselves within one frame and without running their start logic.
// Stage 77 and the text "kept" serve as markers that a second start would overwrite.
TEST_F(SpineTest, ASecondControllerAndStoreDestroyTheirOwnObjects) {
  launch();
  game::Gcont* first = &gc();
  game::eventCon* firstStore = &ec();
  eng::Ref<eng::GameObject> extra = scene->createObject("Gcont2");
  extra->addComponent<game::Gcont>();
  eng::Ref<eng::GameObject> extraStore = scene->createObject("eventCon2");
  extraStore->addComponent<game::eventCon>();
  // Their Start would rebuild the stage and rewrite the score text.
  ec().stgnImsi = 77;
  game::scene::setText(at("Score"), "kept");
  frames(1);
  EXPECT_EQ(ec().stgnImsi, 77);
  EXPECT_EQ(textAt("Score"), "kept");
  // A `Ref` tests false once its object is destroyed, so it can be checked here where a raw
  // pointer would dangle.
  EXPECT_FALSE(extra);
  EXPECT_FALSE(extraStore);
  EXPECT_EQ(game::Gcont::instance(), first);
  EXPECT_EQ(game::eventCon::instance(), firstStore);
  ASSERT_NE(at("Gcont"), nullptr);
}

// The flag comes from the loaded scene: `arena.json` gives false, and loading `game.json`
// afterwards gives true, so nothing carries over between launches.
TEST_F(SpineTest, ArenaProfileClearsTheRunFlag) {
  launch({}, "arena.json");
  EXPECT_FALSE(gc().projectRR);
  launch({}, "game.json");
  EXPECT_TRUE(gc().projectRR);
}

}  // namespace
}  // namespace spinetest
