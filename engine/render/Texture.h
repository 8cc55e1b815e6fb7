#pragma once
// An RGBA8 GL texture (linear filtering with mipmaps, repeating). Needs a current
// GL context for its whole life.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/ImageData.h"

namespace eng {

class Texture {
public:
  // `rgba` holds width * height pixels, top row first; a uv of (0, 0) samples the
  // picture's bottom-left. Null when the size and the byte count disagree.
  static std::unique_ptr<Texture> fromPixels(int width, int height, const std::uint8_t* rgba, std::size_t byteCount,
                                             std::string* error = nullptr);
  // Holds the picture as of its current edit revision.
  static std::unique_ptr<Texture> fromImage(const ImageData& image, std::string* error = nullptr);
  // One white pixel, sampled nearest: bound for particles without a texture.
  // A software rasteriser runs both sides of the branch around their sampling,
  // with the sampler of whatever texture is bound, so it had better be cheap.
  static std::unique_ptr<Texture> white();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Brings a texture made from `image` up to its latest edits, sending only the
  // changed part of each mip level; false when it was up to date already.
  bool update(const ImageData& image);

  void bind(int unit) const;
  unsigned id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

private:
  Texture(unsigned id, int width, int height) : id_(id), width_(width), height_(height) {}
  unsigned id_;
  int width_;
  int height_;
  std::uint64_t revision_ = 0;
};

}  // namespace eng
