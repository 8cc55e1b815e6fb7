#pragma once
// Start-up checks of the content files the game cannot play without. Each
// throws DataError naming the file, the place in it and the problem, so a
// broken file stops the game at once instead of leaving an empty stage.
#include <filesystem>

namespace eng {

void checkAssetFolder(const std::filesystem::path& root);
// A stage layout: a readable, non-empty XML file whose root is <objectPosi>.
void checkLayoutFile(const std::filesystem::path& file);
// A JSON file (a scene) that exists and parses.
void checkJsonFile(const std::filesystem::path& file);
// Every <folder>/*.json (the templates) parses.
void checkJsonFolder(const std::filesystem::path& folder);

}  // namespace eng
