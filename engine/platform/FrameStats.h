#pragma once
// What --stats reports at exit, kept in fixed memory however long the run:
// the wall time of each frame phase (render includes animation, cameras,
// drawing and waiting for the swap), the process CPU time per frame (every
// thread: the drawing driver's and the audio mixer's too), the wall time of
// the whole frame (every phase and the wait for the swap, not the pause that
// holds the frame rate), the live objects of the scene after each frame and,
// for frames that were drawn, the renderer's counters.
#include <cstddef>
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

  // One frame ran with these phase timings; reads the process CPU clock and
  // counts the active scene's objects.
  void frameDone(const FrameTimings& timings);
  // The same with the CPU time given (tests, or a caller that measures it).
  void frameDone(const FrameTimings& timings, double cpuMs);
  // The frame just done was drawn with these counts.
  void frameDrawn(const RenderStats& counts);
  // The scene held this many objects, live or waiting for their destruction, at the end of a frame.
  void objectsLive(std::size_t count);

  std::uint64_t frames() const { return updateWall_.count(); }
  // One JSON line, without the newline.
  std::string json() const;

  // CPU milliseconds this process has used so far, all threads.
  static double processCpuMs();

private:
  QuantileHistogram updateWall_, physicsWall_, renderWall_, cpu_, frameWall_, objects_;
  // One per renderer counter, in the order they are printed.
  std::vector<QuantileHistogram> counters_;
  double lastCpuMs_ = 0;
};

}  // namespace eng
