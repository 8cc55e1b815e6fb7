#pragma once
// What --stats reports at exit, kept in fixed memory however long the run:
// the wall time of each frame phase (render includes animation, cameras,
// drawing and waiting for the swap), the process CPU time per frame (every
// thread: the drawing driver's and the audio mixer's too) and, for frames
// that were drawn, the renderer's counters.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/QuantileHistogram.h"

namespace eng {

struct FrameTimings;
struct RenderStats;

class FrameStats {
public:
  // The CPU clock starts here: the first frame's CPU time runs from now.
  FrameStats();

  // One frame ran with these phase timings; reads the process CPU clock.
  void frameDone(const FrameTimings& timings);
  // The same with the CPU time given (tests, or a caller that measures it).
  void frameDone(const FrameTimings& timings, double cpuMs);
  // The frame just done was drawn with these counts.
  void frameDrawn(const RenderStats& counts);

  std::uint64_t frames() const { return updateWall_.count(); }
  // One JSON line, without the newline.
  std::string json() const;

  // CPU milliseconds this process has used so far, all threads.
  static double processCpuMs();

private:
  QuantileHistogram updateWall_, physicsWall_, renderWall_, cpu_;
  // One per renderer counter, in the order they are printed.
  std::vector<QuantileHistogram> counters_;
  double lastCpuMs_ = 0;
};

}  // namespace eng
