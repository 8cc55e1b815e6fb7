#pragma once
// Links and names the account supplies with the build: the game's store
// page, the maker's developer page and package prefix. Kept in one place so
// nothing read from the store ever becomes part of a link.
namespace game::links {

inline constexpr const char* kStorePage = "https://play.glintrun.example/store/apps/details?id=com.glintrun.game";
inline constexpr const char* kStoreDetailsPrefix = "https://play.glintrun.example/store/apps/details?id=";
inline constexpr const char* kDeveloperPage = "https://play.glintrun.example/store/apps/dev?id=Tavrel";
inline constexpr const char* kMakerPackagePrefix = "com.tavrel.";

}  // namespace game::links
