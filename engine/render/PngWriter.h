#pragma once
// PNG encoding of 8-bit pixels (top row first).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace eng {

// `channels` is 3 (RGB) or 4 (RGBA). False, with `error` set, when the pixel count
// does not match or the file cannot be written; a half-written file is removed.
bool writePng(const std::filesystem::path& path, int width, int height, int channels,
              std::span<const std::uint8_t> pixels, std::string* error = nullptr);

}  // namespace eng
