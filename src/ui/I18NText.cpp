/*
 * Puts translated text into the Text component on the same object and keeps it right as the
 * language, font or key changes. The first activation runs _init, which records the element's own
 * look, takes its authored text as the key and subscribes to Localization; later activations just
 * translate again. Game code writes keygap and calls updt, which hands over to the dlygo routine,
 * or stores the key directly while the object is hidden. _key is what gets looked up, and keygap
 * replaces it when _isValidKey is false. The handlers capture this, so unsubscribe must run before
 * the object goes.
 */
#include "src/ui/I18NText.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {
// The empty check comes first because front() on an empty string is undefined.
bool isKey(const std::string& s) { return !s.empty() && s.front() == '^'; }

// Relies on anchors being numbered row by row, three to a row from left to right. Side is -1, 0 or
// 1: anchor 5 with side -1 is in row 1 and becomes 1 * 3 - 1 + 1 = 3, the left end of the same
// row.
eng::TextAnchor withSide(eng::TextAnchor a, int side) {
  const int row = static_cast<int>(a) / 3;
  return static_cast<eng::TextAnchor>(row * 3 + side + 1);
}
}  // namespace

I18NText::~I18NText() {
  // A scene torn down without callbacks must not leave handlers behind.
  unsubscribe();
}

// _init must come first: it reads the authored text as the key, which the translation then
// overwrites.
void I18NText::onEnable() {
  if (!_initialized) _init();
  _updateTranslation();
}

void I18NText::onDestroy() {
  if (_initialized) unsubscribe();
}

void I18NText::onCloned(const eng::Component&) {
  // The copy subscribes for itself on its first activation.
  _initialized = false;
  // Zeroed without unsubscribing: ids carried over from the source would belong to its handlers,
  // and cancelling them would cut the source off.
  languageSub_ = 0;
  fontSub_ = 0;
}

void I18NText::updt() {
  // A hidden label runs no routines: it takes the key now and shows it once
  // shown, rather than coming back with the text it had before.
  if (!gameObject().activeInHierarchy()) {
    _key = keygap;
    _isValidKey = isKey(_key);
    // Tells a later _init not to replace this key with the element's authored text.
    keyChosenWhileHidden_ = true;
    return;
  }
  startRoutine("dlygo", dlygo());
}

eng::Routine I18NText::dlygo() {
  co_await eng::waitEndOfFrame();
  // Read after the wait, so when keygap is assigned several times in a frame, the last value
  // counts.
  _key = keygap;
  if (_text) _text->text = eng::Localization::instance().getValue(_key, _params);
}

void I18NText::updateTranslation(bool invalidateKey) {
  // A key marked invalid is taken from keygap again; otherwise the current _key is kept and just
  // looked up anew, for instance after _params changed.
  if (invalidateKey) _isValidKey = false;
  _updateTranslation();
}

void I18NText::_init() {
  _text = gameObject().getComponent<eng::Text>();
  if (_text) {
    // The defaults are recorded before _changeFont runs below, since it overwrites these settings
    // and also falls back on them.
    _defaultFont = _text->font;
    _defaultLineSpacing = _text->lineSpacing;
    _defaultFontSize = static_cast<int>(std::lround(_text->fontSize));
    _defaultAlignment = _text->alignment;
    if (!keyChosenWhileHidden_) _key = _text->text;
  }
  _initialized = true;

  eng::Localization& loc = eng::Localization::instance();
  if (const eng::FontSetting* f = loc.fontSetting()) _changeFont(f);
  // Drops handlers from an earlier run, so that calling _init again does not leave two sets
  // behind.
  unsubscribe();
  languageSub_ = loc.onLanguageChanged([this](const std::string&) { _updateTranslation(); });
  fontSub_ = loc.onFontChanged([this](const eng::FontSetting* f) { _changeFont(f); });

  _isValidKey = isKey(_key);
  if (!_isValidKey) eng::log::warn("{}: Translation key was not found! Found {}", describe(), _key);
  if (!_text) eng::log::warn("{}: Text component was not found!", describe());
}

void I18NText::_updateTranslation() {
  // With an empty keygap the element keeps the text it has.
  if (keygap.empty()) return;
  if (!_isValidKey) {
    _key = keygap;
    _isValidKey = isKey(_key);
  }
  if (_text) _text->text = eng::Localization::instance().getValue(_key, _params);
}

void I18NText::_changeFont(const eng::FontSetting* f) {
  if (_dontOverwrite || !_text) return;
  if (!f) {
    _text->font = _defaultFont;
    _text->lineSpacing = _defaultLineSpacing;
    _text->fontSize = static_cast<float>(_defaultFontSize);
    _text->alignment = _defaultAlignment;
    return;
  }
  // An unknown name is logged once by the font loader; the text keeps its own font.
  eng::Font* font = f->font.empty() ? nullptr : eng::Assets::get<eng::Font>(f->font);
  _text->font = font ? eng::Ref<eng::Font>(font) : _defaultFont;
  if (f->customLineSpacing) _text->lineSpacing = f->lineSpacing;
  // Worked out from the default size, not the current one, so repeated font changes do not add up:
  // a default of 40 with an offset of -10 gives 40 - 400 / 100 = 36.
  if (f->customFontSizeOffset)
    _text->fontSize = static_cast<float>(_defaultFontSize + _defaultFontSize * f->fontSizeOffsetPercent / 100);
  if (f->customAlignment) _text->alignment = _getAnchorFromAlignment(f->alignment);
}

eng::TextAnchor I18NText::_getAnchorFromAlignment(eng::TextAlignment a) const {
  // Centred anchors, and the centre alignment, keep the element's own layout.
  if (eng::horizontalOf(_defaultAlignment) == 0 || a == eng::TextAlignment::Center) return _defaultAlignment;
  return withSide(_defaultAlignment, a == eng::TextAlignment::Left ? -1 : 1);
}

void I18NText::unsubscribe() {
  // An id of 0 means no subscription. Returning here keeps a second call, such as the destructor's
  // after onDestroy, from reaching Localization at all.
  if (!languageSub_ && !fontSub_) return;
  eng::Localization& loc = eng::Localization::instance();
  if (languageSub_) loc.unsubscribe(languageSub_);
  if (fontSub_) loc.unsubscribe(fontSub_);
  languageSub_ = 0;
  fontSub_ = 0;
}

std::string I18NText::describe() const { return name() + " (I18NText)"; }

void I18NText::reflect(eng::TypeBuilder<I18NText>& b) {
  b.field("_key", &I18NText::_key)
      .field("_text", &I18NText::_text)
      .field("_initialized", &I18NText::_initialized)
      .field("_isValidKey", &I18NText::_isValidKey)
      .field("_defaultFont", &I18NText::_defaultFont)
      .field("_defaultLineSpacing", &I18NText::_defaultLineSpacing)
      .field("_defaultFontSize", &I18NText::_defaultFontSize)
      .field("_defaultAlignment", &I18NText::_defaultAlignment)
      .field("keygap", &I18NText::keygap)
      .field("_dontOverwrite", &I18NText::_dontOverwrite)
      .field("_params", &I18NText::_params)
      .method("updt", &I18NText::updt)
      .method("dlygo", &I18NText::dlygo)
      .method("updateTranslation", &I18NText::updateTranslation)
      .method("_init", &I18NText::_init)
      .method("_updateTranslation", &I18NText::_updateTranslation);
}

}  // namespace game
