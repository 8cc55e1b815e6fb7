#pragma once
// A second kind of snake tail: copies of the tail templates wait behind the
// head, and each time the head has crawled `distanFmoved` from where they last
// headed, they close up on it, the first on that spot and each further one on
// the tail ahead, until every one is within a unit of its mark.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class snakeFollower final : public eng::Component {
public:
  std::vector<eng::Ref<eng::GameObject>> tails;  // tail templates, first nearest the head
  float tailgap = 3;            // world z offset of the first copy; it doubles per tail
  float distanFmoved = 5;       // how far the head crawls before the tails follow
  float moveUnitsPerSecond = 6;  // how fast a tail closes on its mark
  eng::Vec3 posiOrig{0.0f};     // the spot the tails head for
  eng::Vec3 posiMoved{0.0f};    // the spot they headed for before it
  float distan = 0;             // the head's distance from `posiOrig`
  std::vector<eng::Ref<eng::Transform>> children;  // the placed copies

  void start() override;
  void update() override;
  void onDestroy() override;

  eng::Routine gog();

  static void reflect(eng::TypeBuilder<snakeFollower>& b);
};

}  // namespace game
