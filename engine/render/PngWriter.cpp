/*
 * Encodes 8-bit pixels to a PNG through stb_image_write. The arguments are checked first, then the
 * image is written to a temporary name and renamed into place, and each failure returns false with
 * a reason if the caller asked for one.
 */
#include "engine/render/PngWriter.h"

#include <system_error>

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace eng {

bool writePng(const std::filesystem::path& path, int width, int height, int channels,
              std::span<const std::uint8_t> pixels, std::string* error) {
  const auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4))
    return fail(fmt::format("cannot encode {}x{} with {} channels", width, height, channels));
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  // The encoder receives a bare pointer and reads stride × height bytes, so a short buffer would
  // be overrun; a 2x2 RGB image needs exactly 12.
  if (pixels.size() != stride * static_cast<std::size_t>(height))
    return fail(fmt::format("{} bytes for {}x{}x{}", pixels.size(), width, height, channels));
  // Write beside the target and rename, so a failed write never leaves a broken PNG behind.
  std::filesystem::path partial = path;
  partial += ".partial";
  if (!stbi_write_png(partial.c_str(), width, height, channels, pixels.data(), static_cast<int>(stride))) {
    // The error_code overload keeps a failed clean-up from throwing.
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return fail(fmt::format("cannot write {}", path.string()));
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    return fail(fmt::format("cannot write {}: {}", path.string(), ec.message()));
  }
  return true;
}

}  // namespace eng
