#pragma once
// One page of a chained set of page buttons "bt1" .. "bt6" under one parent:
// a press shows the next page; the last page's press reopens "bt1", which
// then closes the whole set.
#include "engine/core/Reflection.h"

namespace eng {
class Transform;
}

namespace game {

class lockTutorBt final : public eng::Component {
public:
  static constexpr int kLastPage = 6;

  eng::Ref<eng::Transform> pa;

  void awake() override;
  void onEnable() override;
  void btcl();

  static void reflect(eng::TypeBuilder<lockTutorBt>& b);
};

}  // namespace game
