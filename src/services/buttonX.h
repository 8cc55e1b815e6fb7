#pragma once
// A panel's close button: hides its panel, with the few panels that need
// more (the mode and credit pages, the language page, the screenshot view).
#include "engine/core/Reflection.h"

namespace eng {
class AudioClip;
}

namespace game {

class buttonX final : public eng::Component {
public:
  eng::Ref<eng::AudioClip> clickX;

  void start() override;
  void buttonXclick();

  static void reflect(eng::TypeBuilder<buttonX>& b);
};

}  // namespace game
