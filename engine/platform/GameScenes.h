#pragma once
// The game's build list: the loader scene and the game scene of the chosen
// profile ("run" or "arena"), each with its stage layout.
#include <string>

namespace eng {

class GameScenes {
public:
  GameScenes(std::string profile, std::string layoutOverride);
  static GameScenes& instance();
  const std::string& profile() const { return profile_; }
  // Reloads the game scene in the other profile (a title button).
  void switchProfile();
  // Starts at the loader, which opens the game scene in the background.
  void loadFirst();

private:
  void registerLayout() const;
  std::string profile_;
  std::string layoutOverride_;
};

}  // namespace eng
