#pragma once
// A notice's button: opens the notice's link (or closes the notice when it
// has none) and forgets the stored notice once it was followed.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class buttonUrlFcm final : public eng::Component {
public:
  std::string url;
  bool nullUrlCloseParent = true;

  void goUrl();

  static void reflect(eng::TypeBuilder<buttonUrlFcm>& b);
};

}  // namespace game
