#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <glad/gl.h>

#include "engine/render/ImageMips.h"

namespace eng {
namespace {

// An edit refreshes this many halvings from the changed part alone; the levels
// below them are small, and are rebuilt whole from a read-back.
constexpr int kPartialLevels = 4;

int lastLevel(int width, int height) {
  int level = 0;
  while (width > 1 || height > 1) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    ++level;
  }
  return level;
}

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

// `part` of a top-row-first picture, in GL's row order (its first row is the
// bottom one); part.y counts GL rows, from the bottom.
ImageData glRows(const std::uint8_t* rgba, int width, int height, PixelRect part) {
  ImageData out;
  out.width = part.width;
  out.height = part.height;
  out.rgba.resize(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height) * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(part.width) * 4;
  for (int y = 0; y < part.height; ++y) {
    const std::size_t source = static_cast<std::size_t>(height - 1 - part.y - y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(part.x);
    std::copy_n(rgba + source * 4, rowBytes, out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));
  }
  return out;
}

// Sends `image` to mip level `first` of the bound texture at (x, y), then each
// level to `last` halved from the one before, at the matching place. `allocate`
// gives each level its storage (then the image is the whole level).
void sendLevels(ImageData image, int x, int y, int first, int last, bool allocate) {
  for (int level = first;; ++level) {
    if (allocate)
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.rgba.data());
    else
      glTexSubImage2D(GL_TEXTURE_2D, level, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.rgba.data());
    if (level == last) return;
    image = halvedImage(image);
    x /= 2;
    y /= 2;
  }
}

}  // namespace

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
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  sendLevels(glRows(rgba, width, height, {0, 0, width, height}), 0, 0, 0, lastLevel(width, height), true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return std::unique_ptr<Texture>(new Texture(id, width, height));
}

bool Texture::update(const ImageData& image) {
  const std::uint64_t revision = image.edits.revision();
  if (revision == revision_) return false;
  const std::vector<PixelRect> changed = image.edits.since(revision_);
  revision_ = revision;
  if (changed.empty() || image.width != width_ || image.height != height_ || !image.valid()) return false;

  const int last = lastLevel(width_, height_);
  int partial = std::min(kPartialLevels, last);
  const int block = 1 << partial;
  std::vector<PixelRect> parts;  // GL rows, bottom up
  if (width_ % block == 0 && height_ % block == 0) {
    // Whole blocks of the deepest partial level: each halving then averages
    // exactly the pixels the full chain did. Bottom-up, blocks may now meet.
    for (auto c = changed.rbegin(); c != changed.rend(); ++c) {
      PixelRect p;
      p.x = c->x / block * block;
      p.y = (height_ - c->y - c->height) / block * block;
      p.width = roundUp(c->x + c->width, block) - p.x;
      p.height = roundUp(height_ - c->y, block) - p.y;
      if (!parts.empty() && parts.back().y + parts.back().height >= p.y)
        parts.back().height = std::max(parts.back().y + parts.back().height, p.y + p.height) - parts.back().y;
      else
        parts.push_back(p);
    }
  } else {
    // An odd size folds edge rows into their neighbours; rebuild every level whole.
    partial = last;
    parts.push_back({0, 0, width_, height_});
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const PixelRect& p : parts) sendLevels(glRows(image.rgba.data(), width_, height_, p), p.x, p.y, 0, partial, false);
  if (partial < last) {
    // Each pixel of the deeper levels mixes a large part of the picture.
    ImageData deep;
    deep.width = width_ >> partial;
    deep.height = height_ >> partial;
    deep.rgba.resize(static_cast<std::size_t>(deep.width) * static_cast<std::size_t>(deep.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, partial, GL_RGBA, GL_UNSIGNED_BYTE, deep.rgba.data());
    sendLevels(halvedImage(deep), 0, 0, partial + 1, last, false);
  }
  return true;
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
  auto texture = fromPixels(image.width, image.height, image.rgba.data(), image.rgba.size(), error);
  if (texture) texture->revision_ = image.edits.revision();
  return texture;
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace eng
