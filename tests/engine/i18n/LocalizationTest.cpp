/*
 * Checks how a language is picked, how its table is loaded and how texts, font settings and change
 * notices follow from it. The fixture tests share one Localization instance, so each starts by
 * pointing the resource root at the test data and selecting English. Choosing the startup language
 * and filling placeholders are static calls, tested without the fixture. The last test reads the
 * shipped tables directly, under the root that is in force outside the fixture.
 */
#include "engine/data/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {

using eng::Localization;

class LocalizationTest : public testing::Test {
protected:
  // The root has to change before setLanguage, so that the English table comes from the test data.
  // Selecting English also clears away the language the previous test left in the shared instance.
  void SetUp() override {
    saved_ = eng::Resources::root();
    eng::Resources::setRoot(GLINTRUN_TEST_DATA "/engine/i18n/data");
    loc().setLanguage("en");
  }
  // Only the root is put back; the language stays as the test left it.
  void TearDown() override { eng::Resources::setRoot(saved_); }
  static Localization& loc() { return Localization::instance(); }
  std::filesystem::path saved_;
};

TEST(StartupLanguageTest, CommandLineThenLangThenEnglish) {
  struct Case {
    const char* cli;
    const char* env;
    const char* expected;
  };
  // A command line code beats the environment. From the environment the two leading letters count,
  // in lower case: "JA_JP" gives "ja". "C.UTF-8" and the single "k" yield no such pair and end in
  // English, as does a null pointer, which is what getenv returns for an unset variable.
  const Case cases[] = {{"ja", "ko_KR.UTF-8", "ja"}, {"", "ko_KR.UTF-8", "ko"}, {"", "JA_JP", "ja"},
                        {"", "C.UTF-8", "en"},       {"", "k", "en"},           {"", "", "en"},
                        {"", nullptr, "en"}};
  for (const Case& c : cases)
    EXPECT_EQ(Localization::startupLanguage(c.cli, c.env), c.expected) << c.cli << " / " << (c.env ? c.env : "null");
}

TEST_F(LocalizationTest, LanguagesWithoutATableFallBackToEnglish) {
  // Korean is selected before each code so that ending in English is a real change. "../lang/ko"
  // would reach the Korean table if it were pasted into lang/<code>.json, so the English result
  // shows that such a code is not followed as a path.
  for (const char* code : {"xx", "../lang/ko", ""}) {
    loc().setLanguage("ko");
    loc().setLanguage(code);
    EXPECT_EQ(loc().language(), "en") << code;
    EXPECT_EQ(loc().getValue("^level"), "Level ") << code;
  }
  loc().setLanguage("KO");
  EXPECT_EQ(loc().language(), "ko");
  EXPECT_EQ(loc().getValue("^level"), "레벨 ");
}

// A missing table falls back to English, but one that exists and does not parse throws, and the
// language set before the failed call must survive.
TEST_F(LocalizationTest, ABrokenTableIsNamedAndKeepsTheCurrentLanguage) {
  loc().setLanguage("ko");
  try {
    loc().setLanguage("zz");
    ADD_FAILURE() << "a broken language file must not pass for a missing one";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.file(), GLINTRUN_TEST_DATA "/engine/i18n/data/lang/zz.json");
    EXPECT_NE(e.problem().find("not valid JSON"), std::string::npos) << e.what();
    EXPECT_NE(e.problem().find("line 1"), std::string::npos) << "the place in the file: " << e.what();
  }
  EXPECT_EQ(loc().language(), "ko");
}

// No other test in this file looks up these two keys, so an earlier report cannot swallow the one
// counted here. Each key is asked for three times, with and without parameters, and must appear in
// one captured line.
TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndIsLoggedOncePerKey) {
  eng::log::LogCapture capture;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loc().getValue("^nowhereA"), "^nowhereA");
    EXPECT_EQ(loc().getValue("^nowhereB", {"x"}), "^nowhereB");
  }
  int a = 0, b = 0;
  for (const auto& l : capture.lines()) {
    a += l.find("^nowhereA") != std::string::npos;
    b += l.find("^nowhereB") != std::string::npos;
  }
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(LocalizationTest, KeyMissingInALanguageComesFromEnglish) {
  loc().setLanguage("ko");
  EXPECT_EQ(loc().getValue("^onlyEnglish"), "Only in English");
  // A value that is not text is skipped, so it counts as missing.
  EXPECT_EQ(loc().getValue("^count"), "^count");
}

// The numbers in the placeholders pick the parameter, so a translation may reorder them: the
// Korean text shows 5 before 3 from the same list.
TEST_F(LocalizationTest, ParametersFillTheirPlaces) {
  EXPECT_EQ(loc().getValue("^score", {"3", "5"}), "Score 3 of 5");
  loc().setLanguage("ko");
  EXPECT_EQ(loc().getValue("^score", {"3", "5"}), "점수 5점 중 3점");
}

TEST(LocalizationFormatTest, OnlyPlaceholdersWithAParameterAreReplaced) {
  struct Case {
    const char* text;
    std::vector<std::string> params;
    const char* expected;
  };
  const std::vector<std::string> eleven = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
  // A placeholder without a matching parameter stays as written, and so does anything between
  // braces that is not a plain index. "{10}" takes the eleventh entry, so the index may have
  // several digits. Inserted text is not scanned again: a parameter "{1}" comes out as "{1}".
  const Case cases[] = {{"{0}{0}-{1}", {"x", "y"}, "xx-y"},
                        {"{1} before {0}", {"x", "y"}, "y before x"},
                        {"{2} has no value", {"x"}, "{2} has no value"},
                        {"{x} {} {-1} {0", {"v"}, "{x} {} {-1} {0"},
                        {"{10}", eleven, "k"},
                        {"no params {0}", {}, "no params {0}"},
                        {"{0}", {"{1}"}, "{1}"},
                        {"∞ {0}", {"무료!"}, "∞ 무료!"}};
  for (const Case& c : cases) EXPECT_EQ(Localization::format(c.text, c.params), c.expected) << c.text;
}

TEST_F(LocalizationTest, FontSettingComesFromTheLanguageFile) {
  EXPECT_EQ(loc().fontSetting(), nullptr);
  loc().setLanguage("ko");
  const eng::FontSetting* ko = loc().fontSetting();
  ASSERT_NE(ko, nullptr);
  EXPECT_EQ(ko->lang, "ko");
  EXPECT_EQ(ko->font, "wqy-microhei.ttc");
  EXPECT_TRUE(ko->customLineSpacing);
  EXPECT_FLOAT_EQ(ko->lineSpacing, 1.25f);
  EXPECT_TRUE(ko->customFontSizeOffset);
  EXPECT_EQ(ko->fontSizeOffsetPercent, 50);
  EXPECT_TRUE(ko->customAlignment);
  EXPECT_EQ(ko->alignment, eng::TextAlignment::Right);

  // The French entry sets line spacing but neither size offset nor alignment; the custom flags
  // tell a value that was given from one left out.
  loc().setLanguage("fr");
  const eng::FontSetting* fr = loc().fontSetting();
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(fr->font, "");
  EXPECT_TRUE(fr->customLineSpacing);
  EXPECT_FALSE(fr->customFontSizeOffset);
  EXPECT_FALSE(fr->customAlignment);
}

// Selecting Korean twice is heard once, and the language handler runs before the font handler,
// which gets null for English. Both handlers hold a reference to the local list, so they must be
// unsubscribed before the test ends, because the shared instance outlives it.
TEST_F(LocalizationTest, SubscribersHearChangesUntilTheyUnsubscribe) {
  std::vector<std::string> heard;
  const int lang = loc().onLanguageChanged([&](const std::string& code) { heard.push_back("lang:" + code); });
  const int font = loc().onFontChanged(
      [&](const eng::FontSetting* f) { heard.push_back("font:" + (f ? f->lang : std::string("none"))); });
  loc().setLanguage("ko");
  loc().setLanguage("ko");
  loc().setLanguage("en");
  loc().unsubscribe(font);
  loc().setLanguage("ko");
  loc().unsubscribe(lang);
  loc().setLanguage("en");
  EXPECT_EQ(heard, (std::vector<std::string>{"lang:ko", "font:ko", "lang:en", "font:none", "lang:ko"}));
}

// The first handler removes the second while the change is being announced. The count stays 0 only
// if removal takes effect within the same round; calling from a copied list without a check would
// give 1. The id is captured by reference because it is not known until the second subscription.
TEST_F(LocalizationTest, HandlerMayUnsubscribeOthersDuringTheCall) {
  int laterCalls = 0;
  int later = 0;
  const int first = loc().onLanguageChanged([&](const std::string&) { loc().unsubscribe(later); });
  later = loc().onLanguageChanged([&](const std::string&) { ++laterCalls; });
  loc().setLanguage("ko");
  EXPECT_EQ(laterCalls, 0);
  loc().unsubscribe(first);
}

// The seed tables shipped with the game carry the same keys in every language.
TEST(ShippedLanguagesTest, EveryLanguageHasTheEnglishKeys) {
  // An unreadable file gives a null value and bad JSON a discarded one, since exceptions are
  // turned off; neither is an object, so the assertions below catch both.
  const auto read = [](const char* code) {
    const auto text = eng::Resources::readFile(eng::Resources::path(std::string("lang/") + code + ".json"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  };
  const nlohmann::json en = read("en");
  ASSERT_TRUE(en.is_object());
  for (const char* code : {"ko", "ja"}) {
    const nlohmann::json other = read(code);
    ASSERT_TRUE(other.is_object()) << code;
    // The check runs one way: keys that only the translation has pass.
    for (const auto& [key, value] : en.items()) EXPECT_TRUE(other.contains(key)) << code << " lacks " << key;
    EXPECT_TRUE(other.contains("_font")) << code;
  }
}

}  // namespace
