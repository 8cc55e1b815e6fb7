/*
 * Stamps the rows and columns an edit touches with a growing revision number, then compares those
 * stamps with the revision a copy holds to find what to bring over. The resulting boxes may also
 * cover pixels nobody wrote.
 */
#include "engine/render/ImageEdits.h"

#include <algorithm>

namespace eng {
namespace {

// [first, end) of the entries newer than `revision`; first == end when none is.
std::pair<int, int> newerSpan(const std::vector<std::uint64_t>& revisions, std::uint64_t revision) {
  const auto newer = [revision](std::uint64_t r) { return r > revision; };
  const auto first = std::find_if(revisions.begin(), revisions.end(), newer);
  if (first == revisions.end()) return {0, 0};
  // Searching backwards finds the last newer entry; its distance from rend() is one past its
  // index, the exclusive end.
  const auto last = std::find_if(revisions.rbegin(), revisions.rend(), newer);
  return {static_cast<int>(first - revisions.begin()), static_cast<int>(revisions.rend() - last)};
}

}  // namespace

void ImageEdits::mark(PixelRect rect, int imageWidth, int imageHeight) {
  // An x of -5 with width 10 marks columns 0 to 4. Clamping the end to at least the start turns a
  // negative size into an empty box, which leaves the revision alone.
  const int x0 = std::clamp(rect.x, 0, imageWidth), x1 = std::clamp(rect.x + rect.width, x0, imageWidth);
  const int y0 = std::clamp(rect.y, 0, imageHeight), y1 = std::clamp(rect.y + rect.height, y0, imageHeight);
  if (x0 == x1 || y0 == y1) return;
  // Entries added here start at 0, which counts as never edited.
  rows_.resize(static_cast<std::size_t>(imageHeight));
  columns_.resize(static_cast<std::size_t>(imageWidth));
  ++revision_;
  std::fill(rows_.begin() + y0, rows_.begin() + y1, revision_);
  std::fill(columns_.begin() + x0, columns_.begin() + x1, revision_);
}

std::vector<PixelRect> ImageEdits::since(std::uint64_t revision) const {
  std::vector<PixelRect> out;
  if (revision >= revision_) return out;
  // One column span serves every box: edits to columns 0-1 and 8-9 give x0 = 0 and x1 = 10.
  const auto [x0, x1] = newerSpan(columns_, revision);
  const int height = static_cast<int>(rows_.size());
  for (int y = 0; y < height;) {
    if (rows_[static_cast<std::size_t>(y)] <= revision) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < height && rows_[static_cast<std::size_t>(y)] > revision) ++y;
    out.push_back({x0, top, x1 - x0, y - top});
  }
  return out;
}

}  // namespace eng
