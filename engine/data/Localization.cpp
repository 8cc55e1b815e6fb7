// Language tables live in assets/lang/<code>.json: key -> text, plus an
// optional "_font" block telling text elements which font, line spacing,
// size offset and alignment suit the language:
//   { "_font": { "font": "wqy-microhei.ttc", "lineSpacing": 1.1,
//                "sizeOffsetPercent": -10, "alignment": "left" | "center" | "right" },
//     "^level": "Level ", "^rqStgn": " stages to go", ... }
// Font fields left out of the block keep the element's own setting.
#include "engine/data/Localization.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Counted in bytes; a code of 17 is refused, and setLanguage then falls back to English.
constexpr size_t kMaxCodeLength = 16;

// Codes name files, so only plain language tags ("en", "pt-BR") are used.
std::optional<std::string> cleanCode(std::string_view code) {
  // No result means the code is unusable. Dots and slashes are refused below, so a code cannot
  // lead to a path outside lang/.
  if (code.empty() || code.size() > kMaxCodeLength) return std::nullopt;
  std::string out;
  for (char c : code) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '-' && c != '_') return std::nullopt;
    // Lower case makes "pt-BR" open lang/pt-br.json and lets "EN" compare equal to
    // kFallbackLanguage.
    out.push_back(static_cast<char>(std::tolower(u)));
  }
  return out;
}

// Each field is taken on its own: one that is absent or of the wrong type leaves its custom flag
// false, or the font name empty. Only a block that is not an object gives no setting at all.
std::optional<FontSetting> readFont(const Json& j, const std::string& code, const std::string& file) {
  if (!j.is_object()) {
    log::error("{}: \"_font\" must be an object", file);
    return std::nullopt;
  }
  FontSetting f;
  f.lang = code;
  if (auto it = j.find("font"); it != j.end() && it->is_string()) f.font = it->get<std::string>();
  if (auto it = j.find("lineSpacing"); it != j.end() && it->is_number()) {
    f.customLineSpacing = true;
    f.lineSpacing = it->get<float>();
  }
  // Whole numbers only: -10 is taken, while -10.5 leaves the flag false.
  if (auto it = j.find("sizeOffsetPercent"); it != j.end() && it->is_number_integer()) {
    f.customFontSizeOffset = true;
    f.fontSizeOffsetPercent = it->get<int>();
  }
  if (auto it = j.find("alignment"); it != j.end() && it->is_string()) {
    const std::string a = it->get<std::string>();
    // For an unknown word the flag stays false, and the Left stored next is only a filler.
    f.customAlignment = a == "left" || a == "center" || a == "right";
    f.alignment = a == "center" ? TextAlignment::Center : a == "right" ? TextAlignment::Right : TextAlignment::Left;
    if (!f.customAlignment) log::warn("{}: unknown alignment \"{}\"", file, a);
  }
  return f;
}

}  // namespace

Localization& Localization::instance() {
  static Localization l;
  return l;
}

std::string Localization::startupLanguage(std::string_view commandLineLang, const char* envLang) {
  if (!commandLineLang.empty()) return std::string(commandLineLang);
  // The second letter is read only if the first is one, so an empty string is not read past its
  // end. "de_DE.UTF-8" gives "de"; "C" fails the second test and gives English.
  if (envLang && std::isalpha(static_cast<unsigned char>(envLang[0])) &&
      std::isalpha(static_cast<unsigned char>(envLang[1]))) {
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(envLang[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(envLang[1])))};
  }
  return kFallbackLanguage;
}

// A file that cannot be read gives no table, which lets setLanguage fall back; one that is there
// but malformed throws, so broken data is not mistaken for a missing language.
std::optional<Localization::Table> Localization::load(const std::string& code) {
  const std::string file = "lang/" + code + ".json";
  const std::string path = Resources::path(file).string();
  const auto text = Resources::readFile(path);
  if (!text) return std::nullopt;
  Json j;
  try {
    j = Json::parse(*text);
  } catch (const Json::parse_error& e) {
    throw DataError(path, "", std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) throw DataError(path, "", "a language file is one JSON object of texts (key: text)");
  Table t;
  t.code = code;
  for (const auto& [key, value] : j.items()) {
    if (key == "_font") {
      t.font = readFont(value, code, file);
    } else if (value.is_string()) {
      t.texts.emplace(key, value.get<std::string>());
    } else {
      log::warn("{}: the value of \"{}\" is not text; it is skipped", file, key);
    }
  }
  return t;
}

// Both loads come before current_ is touched, so a DataError leaves the old language in force and
// no subscriber is called.
void Localization::setLanguage(std::string_view code) {
  // English stays loaded: it backs up keys the other languages lack.
  if (!english_) english_ = load(kFallbackLanguage);
  std::optional<Table> table;
  if (const auto clean = cleanCode(code)) table = *clean == kFallbackLanguage ? english_ : load(*clean);
  if (!table) {
    log::warn("no language table for '{}'; using English", code);
    // Without an English file an empty table stands in. current_ thus holds a table from here on,
    // and getValue shows the keys.
    table = english_ ? english_ : Table{kFallbackLanguage, {}, std::nullopt};
  }
  // The codes compared are those of the tables found, so an unknown code requested while English
  // is active ends here without notifying anyone.
  if (current_ && current_->code == table->code) return;
  current_ = std::move(table);

  // A copy, because a handler may call setLanguage and replace current_ while this text is still
  // being passed around.
  const std::string now = current_->code;
  // Copied: a handler may subscribe or unsubscribe.
  const auto subs = subscribers_;
  // Language handlers all run before the first font handler. The live list is asked before each
  // call, so a handler removed by an earlier one is skipped; one added meanwhile waits for the
  // next change.
  for (const auto& s : subs)
    if (s.language && subscribed(s.id)) s.language(now);
  for (const auto& s : subs)
    if (s.font && subscribed(s.id)) s.font(fontSetting());
}

// Lets the getters work before setLanguage has been called, by loading English on first use.
void Localization::ensureLoaded() {
  if (!current_) setLanguage(kFallbackLanguage);
}

const std::string& Localization::language() {
  ensureLoaded();
  return current_->code;
}

std::string Localization::getValue(std::string_view key, const std::vector<std::string>& params) {
  ensureLoaded();
  const std::string k(key);
  if (auto it = current_->texts.find(k); it != current_->texts.end()) return format(it->second, params);
  // When English is current its table has just been searched, so a second look would be useless.
  if (english_ && current_->code != kFallbackLanguage) {
    if (auto it = english_->texts.find(k); it != english_->texts.end()) {
      // insert() reports true only for a new entry, hence one warning per language and key. The
      // "code:" prefix keeps these entries apart from the bare keys used below.
      if (reported_.insert(current_->code + ":" + k).second)
        log::warn("text '{}' is missing in '{}'; the English one is shown", k, current_->code);
      return format(it->second, params);
    }
  }
  if (reported_.insert(k).second) log::warn("text '{}' is missing; the key is shown instead", k);
  return k;
}

// The pointer leads into current_, so it must not be kept across a language change.
const FontSetting* Localization::fontSetting() {
  ensureLoaded();
  return current_->font ? &*current_->font : nullptr;
}

int Localization::onLanguageChanged(std::function<void(const std::string&)> fn) {
  // The entry takes the id before the return statement raises it, so the stored and returned ids
  // agree.
  subscribers_.push_back({nextId_, std::move(fn), nullptr});
  return nextId_++;
}

int Localization::onFontChanged(std::function<void(const FontSetting*)> fn) {
  subscribers_.push_back({nextId_, nullptr, std::move(fn)});
  return nextId_++;
}

void Localization::unsubscribe(int id) {
  std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
}

bool Localization::subscribed(int id) const {
  return std::any_of(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& s) { return s.id == id; });
}

std::string Localization::format(std::string_view text, const std::vector<std::string>& params) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      // Takes at most four digits, which bounds index at 9999.
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && j - i <= 4)
        index = index * 10 + static_cast<size_t>(text[j++] - '0');
      // "{}" fails the first test, and "{1}" with a single parameter fails the last; both are
      // copied as written. "Level {0}" with "7" becomes "Level 7".
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < params.size()) {
        out += params[index];
        // Moves to the closing brace, which the loop's increment then passes. The inserted text is
        // not scanned again, so a parameter containing "{0}" stays literal.
        i = j;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace eng
