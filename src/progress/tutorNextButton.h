#pragma once
// A page-turner: each press hides the page shown and shows the next one; at
// the last page the button hides itself and the last page stays.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class tutorNextButton final : public eng::Component {
public:
  std::vector<eng::Ref<eng::GameObject>> tg;
  int n = 0;

  void ttbt();

  static void reflect(eng::TypeBuilder<tutorNextButton>& b);
};

}  // namespace game
