#pragma once
// The reset buttons of the settings box: one stored key, everything, or
// everything with the main counters and a fresh scene.
#include <string>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class restePpf final : public eng::Component {
public:
  static constexpr const char* kDifficultyKey = "difficulty";
  static constexpr const char* kResetCompKey = "^resetComp";
  // Real seconds between the reset and the reload, so the click is heard.
  static constexpr double kReloadDelay = 0.5;

  bool allPpf = false;
  std::string tgPpf;
  bool intt = false;
  bool floatt = false;
  bool stringg = false;
  eng::Ref<eng::GameObject> resetCompTxt;
  eng::Ref<eng::GameObject> tgClose;

  void resetPlayerPf();
  void rsetpps();
  void resetpp();

  static void reflect(eng::TypeBuilder<restePpf>& b);

private:
  void resetKey() const;
  void dropDifficulty() const;
};

}  // namespace game
