#pragma once
// A whole file mapped read-only into memory. Its pages belong to the page
// cache, shared with every other reader and dropped under pressure, so large
// read-only assets (font files) cost no private memory.
#include <cstddef>
#include <filesystem>
#include <span>

namespace eng {

class MappedFile {
public:
  MappedFile() = default;
  // Empty (no bytes) when the file cannot be opened, is empty or is not a regular file.
  explicit MappedFile(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const unsigned char> bytes() const { return {data_, size_}; }
  bool empty() const { return size_ == 0; }

private:
  void release();
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace eng
