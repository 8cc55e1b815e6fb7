#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <glad/gl.h>

#include "engine/render/ImageMips.h"

namespace eng {

std::unique_ptr<Texture> Texture::fromPixels(int width, int height, const std::uint8_t* rgba, std::size_t byteCount,
                                             std::string* error) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  const bool sizeOk = width > 0 && height > 0 && width <= maxSize && height <= maxSize;
  const std::size_t rowBytes = sizeOk ? static_cast<std::size_t>(width) * 4 : 0;
  if (!sizeOk || !rgba || byteCount != rowBytes * static_cast<std::size_t>(height)) {
    if (error) *error = fmt::format("texture {}x{} with {} bytes", width, height, byteCount);
    return nullptr;
  }
  // GL's first row is the bottom one.
  ImageData level{width, height, std::vector<std::uint8_t>(byteCount)};
  for (int y = 0; y < height; ++y)
    std::copy_n(rgba + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes,
                level.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));

  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int index = 0;; ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
    if (level.width == 1 && level.height == 1) break;
    level = halvedImage(level);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return std::unique_ptr<Texture>(new Texture(id, width, height));
}

std::unique_ptr<Texture> Texture::white() {
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return std::unique_ptr<Texture>(new Texture(id, 1, 1));
}

std::unique_ptr<Texture> Texture::fromImage(const ImageData& image, std::string* error) {
  return fromPixels(image.width, image.height, image.rgba.data(), image.rgba.size(), error);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace eng
