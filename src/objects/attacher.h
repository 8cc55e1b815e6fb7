#pragma once
// Ties two objects together when it starts: this object under the object
// named `tgN` (`attToP`), or that object under this one.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class attacher final : public eng::Component {
public:
  bool attToP = true;
  std::string tgN;

  void start() override;

  static void reflect(eng::TypeBuilder<attacher>& b);
};

}  // namespace game
