#pragma once
// GPU copies of CPU meshes and images, made on first use and dropped once the CPU
// object is gone; a source edited in place is brought up to date by `refresh`
// each time it is asked for again. A source that fails to upload is remembered,
// so its error is logged once rather than every frame.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng::detail {

// For sources that never change after their upload.
struct NoRefresh {
  template <class Source, class Gpu> void operator()(const Source&, Gpu&) const {}
};

template <class Source, class Gpu> class GpuCache {
public:
  template <class Upload, class Refresh = NoRefresh>
  const Gpu* get(const std::shared_ptr<const Source>& source, Upload&& upload, Refresh&& refresh = {}) {
    if (!source) return nullptr;
    Entry& e = entries_[source.get()];
    // An expired entry at this address belonged to an earlier object.
    if (e.source.expired()) {
      e.source = source;
      std::string why;
      e.gpu = upload(*source, &why);
      if (!e.gpu) log::error("render: cannot upload {}: {}", what_, why);
    } else if (e.gpu) {
      refresh(*source, *e.gpu);
    }
    return e.gpu.get();
  }

  // Releases the copies of sources that no longer exist.
  void prune() { std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); }); }

  std::size_t size() const { return entries_.size(); }

  explicit GpuCache(const char* what) : what_(what) {}

private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::unique_ptr<Gpu> gpu;
  };
  const char* what_;
  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace eng::detail
