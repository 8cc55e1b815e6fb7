#pragma once
// Where a picture edited in place was written, so each GPU copy of it (one per
// renderer) brings over only what changed since the revision it holds. Each row
// and column keeps the revision that last wrote it; what changed since a
// revision is each run of rows written after it, as wide as the columns
// written after it.
#include <cstdint>
#include <vector>

namespace eng {

// Pixels of a picture; y counts from the top row.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

class ImageEdits {
public:
  // Counts one edit of `rect`, clipped to a picture of `imageWidth` x `imageHeight`.
  void mark(PixelRect rect, int imageWidth, int imageHeight);
  // 0 for a picture never edited in place.
  std::uint64_t revision() const { return revision_; }
  // Boxes, top to bottom and apart, holding every pixel written after revision
  // `revision`; none when nothing was.
  std::vector<PixelRect> since(std::uint64_t revision) const;

private:
  std::uint64_t revision_ = 0;
  std::vector<std::uint64_t> rows_;
  std::vector<std::uint64_t> columns_;
};

}  // namespace eng
