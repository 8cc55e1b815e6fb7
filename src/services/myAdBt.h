#pragma once
// The cross-promotion button: shows one of the maker's other games (never
// this one) and opens its store page, or the maker's developer page.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {
class AudioClip;
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

class myAdBt final : public eng::Component {
public:
  eng::Ref<eng::AudioClip> cl;
  // One sprite per promoted game, named by the last part of its application id.
  std::vector<eng::Ref<eng::Sprite>> img;
  int i = 0;
  eng::Ref<eng::GameObject> tg;
  bool TavrelList = false;

  void onEnable() override;
  eng::Routine stt();
  void adclk();

  static void reflect(eng::TypeBuilder<myAdBt>& b);

private:
  std::string promotedId(int index) const;
};

}  // namespace game
