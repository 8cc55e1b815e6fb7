#pragma once
// Where the game's own store page lives (update notice, rating prompt).
namespace game {
inline constexpr const char* kStorePageUrl = "https://glintrun.example.org/store";
}  // namespace game
