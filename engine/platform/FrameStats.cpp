/*
 * Collects one sample per frame into histograms and prints them as JSON on request. Phase times,
 * CPU time and object counts are added for each finished frame, renderer counters only for drawn
 * ones, so the two groups can hold different numbers of samples. One table of counter fields
 * drives the storage, the adding and the printing.
 */
#include "engine/platform/FrameStats.h"

#include <cmath>
#include <ctime>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

struct Counter {
  const char* key;
  int RenderStats::*field;
};
// The position here is also the index into counters_, and the constructor sizes that vector from
// this table, so a new counter needs just a new row.
constexpr Counter kCounterFields[] = {
    {"drawCalls", &RenderStats::drawCalls},
    {"instances", &RenderStats::instances},
    {"triangles", &RenderStats::triangles},
    {"bufferUploads", &RenderStats::bufferUploads},
    {"shaderSwitches", &RenderStats::shaderSwitches},
};

// Doubled braces are fmt's escape for a literal brace.
std::string timeBlock(const QuantileHistogram& h) {
  return fmt::format("{{\"mean\":{:.4f},\"p50\":{:.4f},\"p99\":{:.4f},\"max\":{:.4f}}}", h.mean(), h.quantile(0.5),
                     h.quantile(0.99), h.max());
}

// The histogram works in doubles; counts are rounded back to whole numbers for printing.
std::string countBlock(const QuantileHistogram& h) {
  return fmt::format("{{\"p50\":{},\"max\":{}}}", std::llround(h.quantile(0.5)), std::llround(h.max()));
}

}  // namespace

FrameStats::FrameStats() : counters_(std::size(kCounterFields)), lastCpuMs_(processCpuMs()) {}

double FrameStats::processCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void FrameStats::frameDone(const FrameTimings& timings) {
  const double now = processCpuMs();
  // The difference runs from the previous call, so work done between two frames is charged to the
  // later one. With several busy threads it can exceed the frame's wall time.
  frameDone(timings, now - lastCpuMs_);
  lastCpuMs_ = now;
  objectsLive(Scene::active().objectCount());
}

void FrameStats::objectsLive(std::size_t count) { objects_.add(static_cast<double>(count)); }

// Leaves the object count alone; a caller that supplies its own CPU time reports objects through
// objectsLive.
void FrameStats::frameDone(const FrameTimings& timings, double cpuMs) {
  updateWall_.add(timings.updateMs);
  physicsWall_.add(timings.physicsMs);
  renderWall_.add(timings.renderMs);
  frameWall_.add(timings.frameMs);
  cpu_.add(cpuMs);
}

void FrameStats::frameDrawn(const RenderStats& counts) {
  for (size_t i = 0; i < counters_.size(); ++i) counters_[i].add(counts.*kCounterFields[i].field);
}

std::string FrameStats::json() const {
  // The object stays open here; the parts below add their leading commas and the last line closes
  // it.
  std::string out = fmt::format(
      "{{\"frames\":{},\"update_wall_ms\":{},\"physics_wall_ms\":{},\"render_wall_ms\":{},\"cpu_ms\":{},"
      "\"drawn_frames\":{}",
      frames(), timeBlock(updateWall_), timeBlock(physicsWall_), timeBlock(renderWall_), timeBlock(cpu_),
      counters_[0].count());
  out += fmt::format(",\"frame_wall_ms\":{},\"objects\":{}", timeBlock(frameWall_), countBlock(objects_));
  for (size_t i = 0; i < counters_.size(); ++i)
    out += fmt::format(",\"{}\":{}", kCounterFields[i].key, countBlock(counters_[i]));
  out += "}";
  return out;
}

}  // namespace eng
