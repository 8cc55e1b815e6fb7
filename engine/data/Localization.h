#pragma once
// The game's texts per language (assets/lang/<code>.json), looked up by key
// with {0}-style parameters, and the font setting that suits the language.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

enum class TextAlignment { Left, Center, Right };

struct FontSetting {
  std::string lang;
  std::string font;  // empty: the element's own font
  bool customLineSpacing = false;
  float lineSpacing = 1;
  bool customFontSizeOffset = false;
  int fontSizeOffsetPercent = 0;
  bool customAlignment = false;
  TextAlignment alignment = TextAlignment::Left;
};

class Localization {
public:
  static constexpr const char* kFallbackLanguage = "en";

  static Localization& instance();

  // The language to start in: the --lang value, else the first two letters
  // of $LANG, else English.
  static std::string startupLanguage(std::string_view commandLineLang, const char* envLang);

  // Loads assets/lang/<code>.json; a code without a table falls back to
  // English, a table that is not a JSON object of texts throws DataError
  // naming it. Subscribers hear about the change, if it is one.
  void setLanguage(std::string_view code);
  const std::string& language();

  // The text for `key` with {0}, {1}, ... replaced by `params`. A key the
  // language lacks comes from English; one that English lacks too comes back
  // as the key itself, logged once per key.
  std::string getValue(std::string_view key, const std::vector<std::string>& params = {});
  // Null when the current language has no "_font" block.
  const FontSetting* fontSetting();

  int onLanguageChanged(std::function<void(const std::string& code)> fn);
  int onFontChanged(std::function<void(const FontSetting* setting)> fn);
  void unsubscribe(int id);

  // Replaces each {n} that has a parameter; anything else stays as written.
  static std::string format(std::string_view text, const std::vector<std::string>& params);

private:
  struct Table {
    std::string code;
    std::unordered_map<std::string, std::string> texts;
    std::optional<FontSetting> font;
  };
  struct Subscriber {
    int id;
    std::function<void(const std::string&)> language;
    std::function<void(const FontSetting*)> font;
  };
  static std::optional<Table> load(const std::string& code);
  void ensureLoaded();
  bool subscribed(int id) const;

  std::optional<Table> current_;
  std::optional<Table> english_;
  std::vector<Subscriber> subscribers_;
  std::set<std::string> reported_;
  int nextId_ = 1;
};

}  // namespace eng
