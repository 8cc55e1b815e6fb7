/*
 * Checks how a translated label chooses its key, text and font look as languages change. The
 * fixture's label builds and shows a text with its translator, language switches the tables, and
 * shown reads the result. The key in use is kept apart from keygap: a valid one stays until updt
 * or an invalidating update replaces it. Font settings are worked out from the element's own saved
 * look, so settings applied one after another do not pile up. The chosen language outlasts a loop
 * pass, so loops that change it return to English.
 */
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "tests/game/ui/UiGameFixture.h"

namespace uigame {
namespace {

using eng::TextAlignment;
using eng::TextAnchor;

struct Shown {
  std::string lang;
  std::string text;
};

// In def the element's text comes first and its keygap second. An empty keygapLater means that
// nothing is assigned later.
struct SwitchCase {
  const char* name;
  LabelDef def;
  std::string atStart;
  std::string keygapLater;  // assigned after the text showed, without updt
  std::vector<Shown> switches;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class LanguageSwitches : public UiGameTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LanguageSwitches, ShowTheKeyInUse) {
  const SwitchCase& c = GetParam();
  game::I18NText* t = label(c.def);
  EXPECT_EQ(shown(t), c.atStart);
  // Without updt only a language switch can pick this up, and only if the label has no valid key
  // of its own yet.
  if (!c.keygapLater.empty()) t->keygap = c.keygapLater;
  for (const Shown& s : c.switches) {
    language(s.lang);
    EXPECT_EQ(shown(t), s.text) << "in " << s.lang;
  }
}

// Compare the two late keygaps. The text ^level is a valid key and stays in use, so ko shows its
// translation and not that of ^rqStgn. Score is no key, so the switch to ja takes ^title_start. A
// key without an entry is shown as it is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSwitches,
    ::testing::Values(
        SwitchCase{"PlainTextWithoutKeygapNeverChanges", {"Score", ""}, "Score", "",
                   {{"ko", "Score"}, {"ja", "Score"}, {"en", "Score"}}},
        SwitchCase{"KeyWithoutKeygapIsLeftAsWritten", {"^level", ""}, "^level", "", {{"ko", "^level"}, {"en", "^level"}}},
        SwitchCase{"KeyWithItsKeygapResolvesAtOnce", {"^level", "^level"}, "Level ", "",
                   {{"ko", "레벨 "}, {"ja", "レベル "}, {"en", "Level "}}},
        SwitchCase{"ValidKeyOutlivesALaterKeygap", {"^level", "^level"}, "Level ", "^rqStgn",
                   {{"ko", "레벨 "}, {"ja", "レベル "}}},
        SwitchCase{"PlainTextTakesTheKeygap", {"Score", "^title_start"}, "Start", "", {{"ko", "시작"}, {"en", "Start"}}},
        SwitchCase{"PlainTextTakesALaterKeygapOnTheNextSwitch", {"Score", ""}, "Score", "^title_start",
                   {{"ja", "スタート"}, {"en", "Start"}}},
        SwitchCase{"KeygapWithoutCaretIsStillLookedUp", {"Score", "Start"}, "Start", "", {{"ko", "Start"}}},
        SwitchCase{"MissingKeyShowsTheKey", {"Score", "^noSuchText"}, "^noSuchText", "", {{"ko", "^noSuchText"}}}));

TEST_F(UiGameTest, UpdtSwitchesToTheKeygapAtTheEndOfTheFrame) {
  game::I18NText* t = label({"^level", "^level"});
  t->keygap = "^resetComp";
  t->updt();
  // No frame has passed since updt, so the old text must still be there.
  EXPECT_EQ(shown(t), "Level ");
  frames(1);
  EXPECT_EQ(t->_key, "^resetComp");
  EXPECT_EQ(shown(t), "Reset done");
  language("ko");
  EXPECT_EQ(shown(t), "초기화 완료");
}

// A panel's label is often given its key while the panel is still hidden; it
// must come up with that key, not the one it was made with.
TEST_F(UiGameTest, UpdtOnAHiddenLabelShowsTheNewKeyWhenShown) {
  // The two histories differ: a label hidden after showing already uses ^level, while the other
  // has never been active.
  for (const bool shownBefore : {false, true}) {
    SCOPED_TRACE(shownBefore ? "hidden after showing" : "never shown yet");
    game::I18NText* t = nullptr;
    if (shownBefore) {
      t = label({"^level", "^level"});
      t->gameObject().setActive(false);
    } else {
      eng::GameObject* go = hidden("fresh");
      go->addComponent<eng::Text>()->text = "^level";
      t = go->addComponent<game::I18NText>();
      t->keygap = "^level";
    }
    eng::log::LogCapture capture;
    t->keygap = "^resetComp";
    t->updt();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    t->gameObject().setActive(true);
    // This reads the text before any frame has run, because activation itself must bring up the
    // new key. The second look, a frame later, makes sure that nothing puts the old one back.
    EXPECT_EQ(shown(t), "Reset done");
    frames(1);
    EXPECT_EQ(shown(t), "Reset done");
    language("ko");
    EXPECT_EQ(shown(t), "초기화 완료");
    // The next pass expects English text again.
    language("en");
  }
}

// Unlike updt, this acts without waiting for a frame. With false the key in use stays and the
// label keeps "Level "; with true the key is dropped and ^oops is read from keygap at once.
TEST_F(UiGameTest, UpdateTranslationSwitchesOnlyWhenTheKeyIsInvalidated) {
  for (const bool invalidate : {false, true}) {
    game::I18NText* t = label({"^level", "^level"});
    t->keygap = "^oops";
    t->updateTranslation(invalidate);
    EXPECT_EQ(shown(t), invalidate ? "Oops!" : "Level ") << invalidate;
    eng::destroy(&t->gameObject());
    frames(1);
  }
}

struct WarningCase {
  const char* name;
  bool withText;
  std::string content;
  std::vector<std::string> warnings;
};

TEST_F(UiGameTest, MissingKeyOrTextIsAWarningAndChangesNothing) {
  const std::vector<WarningCase> cases{
      {"valid key", true, "^level", {}},
      {"plain text", true, "Score", {"label (I18NText): Translation key was not found! Found Score"}},
      {"no text element", false, "",
       {"label (I18NText): Translation key was not found! Found ", "label (I18NText): Text component was not found!"}},
  };
  for (const WarningCase& c : cases) {
    // The capture opens before the object exists, so warnings from activation count too, and each
    // case gets a new one, so lines from the case before do not.
    eng::log::LogCapture capture;
    eng::GameObject* go = hidden("label");
    if (c.withText) go->addComponent<eng::Text>()->text = c.content;
    auto* t = go->addComponent<game::I18NText>();
    t->keygap = "^oops";
    go->setActive(true);
    // Activation, updt and the language switch each look for the key, and a valid key must stay
    // silent through all three.
    t->updt();
    frames(1);
    language("ko");
    // Lines beyond the listed ones are tolerated here; only the case with an empty list demands
    // silence.
    for (const std::string& w : c.warnings) EXPECT_TRUE(capture.contains(w)) << c.name << ": " << w;
    if (c.warnings.empty()) {
      EXPECT_TRUE(capture.lines().empty()) << c.name;
    }
    language("en");
    eng::destroy(go);
    frames(1);
  }
}

struct OffsetCase {
  int size, percent, expected;
};

TEST_F(UiGameTest, SizeOffsetIsAPercentOfTheOwnSizeInWholeNumbers) {
  // The offset is cut toward zero before it is added. For 21 at 50 % it is 10.5, cut to 10, giving
  // 31. For 54 at -10 % it is -5.4, cut to -5, giving 49, where rounding down would give 48. For 7
  // at 10 % it is 0.7, cut to 0, so the size stays 7.
  const std::vector<OffsetCase> cases{{21, 50, 31}, {54, -10, 49}, {40, -15, 34}, {7, 10, 7}, {100, 0, 100}, {84, -10, 76}};
  for (const OffsetCase& c : cases) {
    game::I18NText* t = label({"^level", "^level", static_cast<float>(c.size)});
    eng::FontSetting f;
    f.customFontSizeOffset = true;
    f.fontSizeOffsetPercent = c.percent;
    t->_changeFont(&f);
    t->_changeFont(&f);  // applied twice: still measured from the element's own size
    EXPECT_FLOAT_EQ(t->_text->fontSize, static_cast<float>(c.expected)) << c.size << " " << c.percent << "%";
    eng::destroy(&t->gameObject());
  }
}

TEST_F(UiGameTest, FontSettingIsAppliedAndNoSettingRestoresTheOwnLook) {
  // The own look is size 60, LowerRight, line spacing 1 and no font, and the setting below changes
  // all four.
  game::I18NText* t = label({"^level", "^level", 60, TextAnchor::LowerRight});
  eng::FontSetting f;
  f.font = "cjk";
  f.customLineSpacing = true;
  f.lineSpacing = 1.4f;
  f.customFontSizeOffset = true;
  f.fontSizeOffsetPercent = 20;
  f.customAlignment = true;
  f.alignment = TextAlignment::Left;
  t->_changeFont(&f);
  eng::Text& text = *t->_text;
  EXPECT_EQ(text.font.get(), eng::Assets::get<eng::Font>("cjk"));
  EXPECT_NE(text.font.get(), nullptr);
  EXPECT_FLOAT_EQ(text.lineSpacing, 1.4f);
  // 60 plus 20 % is 72. The alignment below swaps only the side, so LowerRight becomes LowerLeft.
  EXPECT_FLOAT_EQ(text.fontSize, 72);
  EXPECT_EQ(text.alignment, TextAnchor::LowerLeft);

  // Settings without their custom flag leave the text as it is.
  eng::FontSetting plain;
  plain.lineSpacing = 3;
  plain.fontSizeOffsetPercent = 90;
  plain.alignment = TextAlignment::Right;
  t->_changeFont(&plain);
  // The font has no custom flag: an empty name already means the element's own font. So the font
  // goes back while spacing, size and side keep what the setting before gave them.
  EXPECT_EQ(text.font.get(), nullptr) << "no font name: the element's own font";
  EXPECT_FLOAT_EQ(text.lineSpacing, 1.4f);
  EXPECT_FLOAT_EQ(text.fontSize, 72);
  EXPECT_EQ(text.alignment, TextAnchor::LowerLeft);

  // A null setting restores everything, unlike a setting whose flags are off, which leaves the
  // earlier values standing.
  t->_changeFont(nullptr);
  EXPECT_EQ(text.font.get(), nullptr);
  EXPECT_FLOAT_EQ(text.lineSpacing, 1);
  EXPECT_FLOAT_EQ(text.fontSize, 60);
  EXPECT_EQ(text.alignment, TextAnchor::LowerRight);

  // With this flag the whole setting is skipped, font included, so the look restored just above
  // must remain.
  t->_dontOverwrite = true;
  t->_changeFont(&f);
  EXPECT_FLOAT_EQ(text.fontSize, 60);
  EXPECT_EQ(text.font.get(), nullptr);
}

TEST_F(UiGameTest, UnknownFontNameIsLoggedAndTheOwnFontKept) {
  eng::log::LogCapture capture;
  game::I18NText* t = label({"^level", "^level"});
  // The label came up without a font, so the live font and the saved own font are both set here.
  // Otherwise the font to fall back on would be null and the check could not tell a kept font from
  // a lost one.
  t->_text->font = eng::Assets::get<eng::Font>("default");
  t->_defaultFont = t->_text->font;
  eng::FontSetting f;
  f.font = "glintrunNoSuchFace";
  t->_changeFont(&f);
  EXPECT_EQ(t->_text->font.get(), eng::Assets::get<eng::Font>("default"));
  EXPECT_TRUE(capture.contains("glintrunNoSuchFace"));
}

TEST_F(UiGameTest, LanguageFilesBringTheirFontSettingAndEnglishRestoresTheOwn) {
  game::I18NText* t = label({"^level", "^level", 60, TextAnchor::MiddleRight});
  language("ko");  // cjk, line spacing 1.1, -10 %
  EXPECT_EQ(t->_text->font.get(), eng::Assets::get<eng::Font>("cjk"));
  EXPECT_FLOAT_EQ(t->_text->lineSpacing, 1.1f);
  // 60 less 10 % is 54.
  EXPECT_FLOAT_EQ(t->_text->fontSize, 54);
  EXPECT_EQ(t->_text->alignment, TextAnchor::MiddleRight);
  language("ja");  // -15 %, left
  // 51 is 60 less 15 %; taken from the 54 of the language before, it would be about 46. The left
  // side replaces the right one while the middle row stays.
  EXPECT_FLOAT_EQ(t->_text->fontSize, 51);
  EXPECT_EQ(t->_text->alignment, TextAnchor::MiddleLeft);
  language("en");
  EXPECT_EQ(t->_text->font.get(), nullptr);
  EXPECT_FLOAT_EQ(t->_text->lineSpacing, 1);
  EXPECT_FLOAT_EQ(t->_text->fontSize, 60);
  EXPECT_EQ(t->_text->alignment, TextAnchor::MiddleRight);

  // A text shown while a language is on takes its setting at once.
  language("ko");
  game::I18NText* late = label({"^title_start", "^title_start", 40}, "late");
  EXPECT_EQ(shown(late), "시작");
  // 40 less 10 % is 36. The saved default stays 40, so that the next language starts from the full
  // size and not from the reduced one.
  EXPECT_FLOAT_EQ(late->_text->fontSize, 36);
  EXPECT_EQ(late->_defaultFontSize, 40);
}

TEST_F(UiGameTest, AlignmentChangesOnlyTheSideOfSideAnchors) {
  // Per default anchor: what left, centre and right give.
  struct Row {
    TextAnchor anchor, left, center, right;
  };
  // Centre gives the default anchor back in every row. Left and right move only an anchor that
  // sits on the other side, and the vertical part never changes: LowerLeft with right gives
  // LowerRight, while LowerCenter stays as it is.
  const std::vector<Row> rows{
      {TextAnchor::UpperLeft, TextAnchor::UpperLeft, TextAnchor::UpperLeft, TextAnchor::UpperRight},
      {TextAnchor::UpperCenter, TextAnchor::UpperCenter, TextAnchor::UpperCenter, TextAnchor::UpperCenter},
      {TextAnchor::UpperRight, TextAnchor::UpperLeft, TextAnchor::UpperRight, TextAnchor::UpperRight},
      {TextAnchor::MiddleLeft, TextAnchor::MiddleLeft, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
      {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter, TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
      {TextAnchor::MiddleRight, TextAnchor::MiddleLeft, TextAnchor::MiddleRight, TextAnchor::MiddleRight},
      {TextAnchor::LowerLeft, TextAnchor::LowerLeft, TextAnchor::LowerLeft, TextAnchor::LowerRight},
      {TextAnchor::LowerCenter, TextAnchor::LowerCenter, TextAnchor::LowerCenter, TextAnchor::LowerCenter},
      {TextAnchor::LowerRight, TextAnchor::LowerLeft, TextAnchor::LowerRight, TextAnchor::LowerRight},
  };
  game::I18NText* t = label({"^level", "^level"});
  for (const Row& r : rows) {
    // Overwriting the saved anchor lets a single label serve all the rows.
    t->_defaultAlignment = r.anchor;
    const int a = static_cast<int>(r.anchor);
    EXPECT_EQ(t->_getAnchorFromAlignment(TextAlignment::Left), r.left) << a;
    EXPECT_EQ(t->_getAnchorFromAlignment(TextAlignment::Center), r.center) << a;
    EXPECT_EQ(t->_getAnchorFromAlignment(TextAlignment::Right), r.right) << a;
  }
}

// Under the sanitizers a handler left behind by a dead text is a use after free.
TEST_F(UiGameTest, DestroyedOrTornDownTextsStopListening) {
  game::I18NText* stays = label({"^oops", "^oops"}, "stays");
  // This text dies through destroy and a frame, the one below together with its whole scene. Both
  // ways must remove the language handler.
  eng::destroy(&label({"^level", "^level"}, "goes")->gameObject());
  frames(1);
  {
    eng::Scene other("other");
    eng::Scene::setActive(&other);
    eng::GameObject* go = other.createObject("elsewhere");
    go->setActive(false);
    go->addComponent<eng::Text>()->text = "^level";
    go->addComponent<game::I18NText>()->keygap = "^level";
    go->setActive(true);
    // The switch shows that this text really was listening before its scene goes away.
    language("ja");
    EXPECT_EQ(go->getComponent<eng::Text>()->text, "レベル ");
    // The fixture's scene becomes active again before the block ends, since the other one is
    // destroyed there and must not stay the active scene.
    eng::Scene::setActive(&scene);
  }
  // This switch calls the handlers that are left, and the surviving text must still answer it.
  language("ko");
  EXPECT_EQ(shown(stays), "앗!");
}

TEST_F(UiGameTest, CopiesFollowLanguagesOnTheirOwn) {
  game::I18NText* original = label({"^oops", "^oops"}, "original");
  // The copy needs a handler of its own; one that still pointed at the original would leave the
  // copy's text unchanged.
  eng::GameObject* copy = eng::instantiate(original->gameObject(), &root->transform());
  auto* c = copy->getComponent<game::I18NText>();
  language("ko");
  EXPECT_EQ(shown(c), "앗!");
  // Both texts were alive for the first switch. With the original gone, the switch to ja shows
  // that the copy does not depend on it.
  eng::destroy(&original->gameObject());
  frames(1);
  language("ja");
  EXPECT_EQ(shown(c), "おっと!");
}

}  // namespace
}  // namespace uigame
