#pragma once
// Drives an interface text from a localization key ("^..."): follows language
// and font changes, and lets game code swap the key through `keygap` + `updt`.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/data/Localization.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace game {

class I18NText final : public eng::Component {
public:
  std::string _key;
  eng::Ref<eng::Text> _text;
  bool _initialized = false;
  bool _isValidKey = false;
  eng::Ref<eng::Font> _defaultFont;
  float _defaultLineSpacing = 1;
  int _defaultFontSize = 0;
  eng::TextAnchor _defaultAlignment = eng::TextAnchor::UpperLeft;
  std::string keygap;
  bool _dontOverwrite = false;
  std::vector<std::string> _params;

  ~I18NText() override;

  void onEnable() override;
  void onDestroy() override;
  void onCloned(const eng::Component& source) override;

  // Takes `keygap` as the key at the end of this frame and shows its text
  // (a hidden label takes it at once and shows it when shown).
  void updt();
  eng::Routine dlygo();
  void updateTranslation(bool invalidateKey);

  void _init();
  void _updateTranslation();
  // Null restores the element's own settings.
  void _changeFont(const eng::FontSetting* f);
  eng::TextAnchor _getAnchorFromAlignment(eng::TextAlignment a) const;

  static void reflect(eng::TypeBuilder<I18NText>& b);

private:
  void unsubscribe();
  std::string describe() const;

  int languageSub_ = 0;
  int fontSub_ = 0;
  bool keyChosenWhileHidden_ = false;
};

}  // namespace game
