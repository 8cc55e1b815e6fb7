// The shipped scene's texts in every language, and the touch blocker against
// the real controller.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineTypes.h"
#include "engine/ui/Text.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/eventCon.h"
#include "src/registry.h"
#include "src/ui/I18NText.h"
#include "src/ui/buttonUrl.h"
#include "src/ui/touchBl.h"
#include "tests/game/GameRuntime.h"

namespace uigame {
namespace {

using Json = nlohmann::json;

// Texts the game shows as written (run-time values, not words to translate).
const std::set<std::string> kLiteralTexts{"New Record!"};

// Neither the open nor the parse is checked here: a missing or malformed file makes Json::parse
// throw, which GoogleTest reports as a failure of the running test.
Json readJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  return Json::parse(in);
}

// Each language file is parsed on first request and kept for the whole test process. The returned
// reference stays valid while other languages are added, because std::map does not move its nodes.
const Json& langTable(const std::string& code) {
  static std::map<std::string, Json> tables;
  auto it = tables.find(code);
  if (it == tables.end()) it = tables.emplace(code, readJson(eng::Resources::path("lang/" + code + ".json"))).first;
  return it->second;
}

// Decides whether a text holds words. Bytes from 0x80 up count as letters, so UTF-8 text such as
// "시작" is a word while "12:30" is not. The loop variable is unsigned because std::isalpha must not
// be given a negative value.
bool hasLetter(const std::string& s) {
  for (unsigned char c : s)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// One Text component as written in the data, with its object path for failure messages and the key
// of the I18NText on the same object, if there is one.
struct AuthoredText {
  std::string where, text, keygap;
  bool localized = false;
};

// Walks an object tree depth first. The two component types may come in either order, since the
// entry is stored only after all components are read. An object without a Text adds nothing, but
// its children are still visited, with a path like "game.json/Canvas/title".
void collectTexts(const Json& obj, const std::string& path, std::vector<AuthoredText>& out) {
  const std::string here = path + "/" + obj.value("name", std::string("?"));
  AuthoredText t{here, "", "", false};
  bool isText = false;
  for (const Json& c : obj.value("components", Json::array())) {
    if (c.value("type", "") == "Text") {
      isText = true;
      t.text = c.value("text", "");
    }
    if (c.value("type", "") == "I18NText") {
      t.localized = true;
      t.keygap = c.value("keygap", "");
    }
  }
  if (isText) out.push_back(t);
  for (const Json& child : obj.value("children", Json::array())) collectTexts(child, here, out);
}

// Gathers texts from the scene and from each JSON template, so objects that are created only
// during play are checked too. Template paths begin with the file name.
std::vector<AuthoredText> authoredTexts() {
  std::vector<AuthoredText> out;
  const Json scene = readJson(eng::Resources::path("scenes/game.json"));
  for (const Json& o : scene["objects"]) collectTexts(o, "game.json", out);
  for (const auto& e : std::filesystem::directory_iterator(eng::Resources::path("templates")))
    if (e.path().extension() == ".json") collectTexts(readJson(e.path()), e.path().filename().string(), out);
  return out;
}

// Splits the texts in two: those without letters or listed as literal must have no I18NText, and
// all others must have one with a key present and non-empty in the three languages.
TEST(SceneTexts, EveryWordIsAKeyThatEachLanguageHas) {
  const std::vector<AuthoredText> texts = authoredTexts();
  ASSERT_FALSE(texts.empty());
  for (const AuthoredText& t : texts) {
    if (!hasLetter(t.text) || kLiteralTexts.count(t.text)) {
      EXPECT_FALSE(t.localized) << t.where << ": \"" << t.text << "\" is shown as written";
      continue;
    }
    // An assertion rather than an expectation, so the first word without an I18NText ends the test
    // before its key is examined.
    ASSERT_TRUE(t.localized) << t.where << ": \"" << t.text << "\" needs a key and an I18NText";
    EXPECT_EQ(t.text.front(), '^') << t.where;
    EXPECT_EQ(t.keygap, t.text) << t.where << ": the keygap resolves the key at start";
    for (const char* code : {"en", "ko", "ja"}) {
      const Json& table = langTable(code);
      EXPECT_TRUE(table.contains(t.keygap) && !table[t.keygap].get<std::string>().empty())
          << t.keygap << " missing in " << code;
    }
  }
}

// Compares the key sets in both directions: a key lacking in a translation and a key lacking in
// English both fail.
TEST(SceneTexts, LanguagesHaveTheSameKeys) {
  std::set<std::string> english;
  for (const auto& [k, v] : langTable("en").items()) english.insert(k);
  for (const char* code : {"ko", "ja"}) {
    std::set<std::string> keys;
    for (const auto& [k, v] : langTable(code).items()) keys.insert(k);
    // The translations may carry this extra entry. It is not removed from the English set, so an
    // English table that had it would no longer match.
    keys.erase("_font");
    EXPECT_EQ(keys, english) << code;
  }
}

// Loads the real scene on a freshly reset runtime. Localization is a shared singleton, so TearDown
// puts English back for whichever test runs next.
class ShippedScene : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
  }
  void TearDown() override {
    gametest::unloadGameScene(scene);
    eng::Localization::instance().setLanguage("en");
  }

  // The language is chosen before the scene loads, so the texts meet it at their start; the single
  // frame lets the new objects run once before a test looks at them.
  void launch(const std::string& lang) {
    eng::Localization::instance().setLanguage(lang);
    scene = gametest::loadGameScene();
    frames(1);
  }
  static void frames(int n) { gametest::runFrames(n); }
  static eng::Text& textAt(const std::string& path) {
    eng::GameObject* go = eng::find(path);
    EXPECT_NE(go, nullptr) << path;
    return *go->getComponent<eng::Text>();
  }
  // The static_cast holds because the scene was searched by exactly this component type.
  std::vector<game::I18NText*> shownTexts() const {
    std::vector<game::I18NText*> out;
    for (eng::Component* c : scene->findComponents(eng::TypeRegistry::get<game::I18NText>()))
      out.push_back(static_cast<game::I18NText*>(c));
    return out;
  }
};

// The settings box is opened first so that its texts are among those found. The scene is dropped
// after each language, so the next launch starts from fresh objects.
TEST_F(ShippedScene, StartsInTheChosenLanguage) {
  for (const char* code : {"en", "ko", "ja"}) {
    launch(code);
    eng::find("CanvasTop/settingBox")->setActive(true);
    frames(1);
    const std::vector<game::I18NText*> texts = shownTexts();
    EXPECT_GE(texts.size(), 8u) << "title and settings texts";
    for (game::I18NText* t : texts)
      EXPECT_EQ(t->_text->text, langTable(code)[t->keygap].get<std::string>()) << code << " " << t->name();
    scene.reset();
  }
}

// No frame runs between setLanguage and the checks, so texts and font sizes must change within the
// call itself. For the start label the size goes from 84 to 76 in Korean and back to 84.
TEST_F(ShippedScene, FollowsALanguageChangeAndBack) {
  launch("en");
  eng::Text& start = textAt("Canvas/title/startBt/label");
  EXPECT_EQ(start.text, "Start");
  EXPECT_FLOAT_EQ(start.fontSize, 84);
  eng::Localization::instance().setLanguage("ko");
  EXPECT_EQ(start.text, "시작");
  EXPECT_FLOAT_EQ(start.fontSize, 76);
  EXPECT_EQ(textAt("Canvas/title/gameTagline").text, "굴려라, 반짝임을 잡아라!");
  EXPECT_EQ(textAt("Canvas/Score").text, "Best  0") << "numbers and literal texts stay";
  eng::Localization::instance().setLanguage("en");
  EXPECT_EQ(start.text, "Start");
  EXPECT_FLOAT_EQ(start.fontSize, 84);
  EXPECT_FLOAT_EQ(start.lineSpacing, 1);
}

TEST_F(ShippedScene, NoCoinWarningSaysTheAttemptsCoinsAreLost) {
  const std::map<std::string, std::string> expected{
      {"en", "This run's coins will be lost"}, {"ko", "이번 판에서 모은 코인은 사라져요"}, {"ja", "今回集めたコインは失われます"}};
  for (const auto& [code, text] : expected) {
    launch(code);
    eng::find("CanvasTop/aySure")->setActive(true);
    eng::find("CanvasTop/aySure/nocoin")->setActive(true);
    EXPECT_EQ(textAt("CanvasTop/aySure/nocoin").text, text);
    scene.reset();
  }
}

// One row of the parameterised test: the speed the controller holds, an optional change while the
// blocker is shown, and the time scale expected during and after.
struct BlockerCase {
  const char* name;
  bool timeStop;
  float controllerScale;
  float scaleWhileShown;  // set by the game while the blocker is up; < 0: left alone
  float expectedWhileShown, expectedAfter;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.name; }

class TouchBlocker : public ShippedScene, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(TouchBlocker, BlocksTheFieldAndGivesBackThePlaySpeed) {
  const BlockerCase& c = GetParam();
  launch("en");
  game::Gcont::instance()->tScale = c.controllerScale;
  eng::GameObject* field = eng::find("MainCamera")->child("touchBl");
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->activeSelf());

  eng::GameObject* panel = scene->createObject("panel", &eng::find("Canvas")->transform());
  // The panel is inactive while the component is added, so timeStop already has its value when the
  // panel is first shown.
  panel->setActive(false);
  panel->addComponent<game::touchBl>()->timeStop = c.timeStop;
  panel->setActive(true);
  if (c.scaleWhileShown >= 0) eng::Time::setTimeScale(c.scaleWhileShown);
  frames(2);
  EXPECT_TRUE(field->activeSelf());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.expectedWhileShown);

  panel->setActive(false);
  EXPECT_FALSE(field->activeSelf());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.expectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchBlocker,
                         ::testing::Values(BlockerCase{"FreezesAndRestoresTheControllersSpeed", true, 1.5f, -1, 0, 1.5f},
                                           BlockerCase{"RestoresWhateverTheControllerHolds", true, 0.8f, -1, 0, 0.8f},
                                           BlockerCase{"WithoutTimeStopTimeRunsOn", false, 1.5f, -1, 1.5f, 1.5f},
                                           BlockerCase{"ASlowMotionUnderItEndsWithIt", false, 1.5f, 0.3f, 0.3f, 1.5f}));

}  // namespace
// --- general buttons

class GeneralButton : public ShippedScene {
protected:
  game::buttonUrl* button(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* go = scene->createObject(name, &parent->transform());
    return go->addComponent<game::buttonUrl>();
  }
  // Counts the effect clones under "basic". Objects already marked as dying are left out, as they
  // can still be listed among the children.
  static int bigBangs() {
    int n = 0;
    for (eng::Transform* t : eng::find("basic")->transform().children())
      if (t->gameObject().name() == "eft_BigBang(Clone)" && !t->gameObject().dying()) ++n;
    return n;
  }
};

TEST_F(GeneralButton, TitleSettingsButtonOpensTheSettingsBox) {
  launch("en");
  auto* settings = eng::find("Canvas/title/btSettings")->getComponent<game::buttonUrl>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(eng::find("CanvasTop/settingBox")->activeSelf());
  settings->open();
  EXPECT_TRUE(eng::find("CanvasTop/settingBox")->activeSelf());
  EXPECT_TRUE(settings->gameObject().activeSelf());
}

// With a link, go() records the URL and hides the goNclose target but leaves the parent alone.
// Without one it hides the parent, unless nullUrlCloseParent is false.
TEST_F(GeneralButton, GoOpensItsLinkOrHidesItsParent) {
  launch("en");
  eng::Application::setOpenUrlRecorder(true);
  eng::GameObject* panel = scene->createObject("notice", &eng::find("Canvas")->transform());
  eng::GameObject* other = scene->createObject("other", &eng::find("Canvas")->transform());

  game::buttonUrl* link = button("link", panel);
  link->url = "https://example.org/glintrun";
  link->goNclose = true;
  link->goNcloseTg = other;
  link->go();
  EXPECT_EQ(eng::Application::lastOpenedUrl(), "https://example.org/glintrun");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(other->activeSelf());

  game::buttonUrl* keep = button("keep", panel);
  keep->nullUrlCloseParent = false;
  keep->go();
  EXPECT_TRUE(panel->activeSelf());
  button("dismiss", panel)->go();
  EXPECT_FALSE(panel->activeSelf());
}

// The rows build on each other because the same button is pressed throughout. Movie mode and the
// first effect come at 30, the gift of 300 coins (7 becomes 307) and the second effect at 50, and
// nothing more by 80.
TEST_F(GeneralButton, CreditPressesHideAMovieModeAndACoinGift) {
  eng::SceneLoader::installTemplateLoader(false);
  launch("en");
  game::eventCon* ec = game::eventCon::instance();
  game::Gcont* gc = game::Gcont::instance();
  ec->coinN = 7;
  game::buttonUrl* credit = button("Credit", eng::find("Canvas"));
  struct Step {
    int upTo;
    bool recordMovie;
    int coins;
    int bigBangs;
  };
  for (const Step& step : {Step{29, false, 7, 0}, Step{30, true, 7, 1}, Step{49, true, 7, 1}, Step{50, true, 307, 2},
                           Step{80, true, 307, 2}}) {
    while (credit->ni < step.upTo) credit->open();
    EXPECT_EQ(gc->recordMovie, step.recordMovie) << step.upTo;
    EXPECT_EQ(ec->coinN, step.coins) << step.upTo;
    EXPECT_EQ(bigBangs(), step.bigBangs) << step.upTo;
  }
}

// The count depends on the object's name: pressing a button named "elsewhere" leaves the stored
// value at 0, while four presses of "rateMeClr" store 1 to 4 in turn.
TEST_F(GeneralButton, RatingButtonCountsItsPressesInTheStore) {
  launch("en");
  game::buttonUrl* rate = button("rateMeClr", eng::find("Canvas"));
  game::buttonUrl* other = button("elsewhere", eng::find("Canvas"));
  other->open();
  EXPECT_EQ(eng::playerPrefs().getInt(game::prefs::kRateMeClrN), 0);
  for (int n = 1; n <= 4; ++n) {
    rate->open();
    EXPECT_EQ(eng::playerPrefs().getInt(game::prefs::kRateMeClrN), n);
  }
}

}  // namespace uigame
