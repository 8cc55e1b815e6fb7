#pragma once
// The game's build list: the loader scene and the game scene of the chosen
// profile ("run" or "arena"), each with its stage layout.
#include <filesystem>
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
  // What the game needs before its first frame: the asset folder, the
  // scenes, the stage layout and the templates. Throws DataError naming the file, the place in
  // it and the problem.
  void checkContent() const;

private:
  std::filesystem::path layoutFile() const;
  void registerLayout() const;
  std::string profile_;
  std::string layoutOverride_;
};

}  // namespace eng
