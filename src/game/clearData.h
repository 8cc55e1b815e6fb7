#pragma once
// The maintenance button that wipes the game's persistent data: the settings
// store's files in the data folder, and nothing else.
#include <filesystem>
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {
class SettingsStore;
}

namespace game {

class clearData final : public eng::Component {
public:
  void clearAppData();

  // Closes `store`, removes its files and reopens it empty in the same
  // folder. Returns the paths removed; a session-only store has none.
  static std::vector<std::filesystem::path> wipe(eng::SettingsStore& store);
  // Removes the database `db` and the journal files beside it. A symbolic
  // link is removed as a link, never followed; anything but a file or a link
  // is left in place.
  static std::vector<std::filesystem::path> removeStoreFiles(const std::filesystem::path& db);

  static void reflect(eng::TypeBuilder<clearData>& b);
};

}  // namespace game
