#pragma once
// The boss-zone selector: arrows step through the main progression and the
// five boss zones, each press rebuilding the current stage under the chosen
// zone's stage counter; a zone whose boss is not yet beaten shows its lock.
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

class zoneSltBt final : public eng::Component {
public:
  // A player's first two plays never see the selector.
  static constexpr int kPlaysBeforeShown = 2;

  eng::Ref<eng::Text> txt;
  eng::Ref<eng::GameObject> cvs;

  void awake() override;
  void start() override;
  void next();
  void prev();
  void click();
  void lvtxt(int lv);
  void zonetxt();

  static void reflect(eng::TypeBuilder<zoneSltBt>& b);

private:
  eng::GameObject* levelText() const;
  eng::GameObject* zoneLock() const;
};

}  // namespace game
