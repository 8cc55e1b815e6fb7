#pragma once
// Frame clock of the game. The frame loop advances it; game code reads it.
#include <cstdint>

namespace eng {

class Time {
public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float timeScale() { return s().timeScale; }
  static void setTimeScale(float v) { s().timeScale = v < 0 ? 0 : v; }
  // Inside a physics step this is the fixed step, as game code expects.
  static float deltaTime() { return s().inFixed ? kFixedDeltaTime * s().timeScale : s().deltaTime; }
  static float unscaledDeltaTime() { return s().unscaledDeltaTime; }
  static float smoothDeltaTime() { return s().smoothDeltaTime; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static double time() { return s().time; }
  static double unscaledTime() { return s().unscaledTime; }
  static double realtimeSinceStartup() { return s().realtime; }
  static int64_t frameCount() { return s().frameCount; }
  static int targetFrameRate() { return s().targetFrameRate; }
  static void setTargetFrameRate(int fps) { s().targetFrameRate = fps; }

  // Called by the frame loop only.
  static void beginFrame(float realDelta);
  static void endFrame() {
    ++s().frameCount;
    s().inFrame = false;
  }
  // Between frames (scripts, tests) the next frame is frameCount() itself.
  static bool inFrame() { return s().inFrame; }
  static void setInFixedStep(bool v) { s().inFixed = v; }
  static void reset();

private:
  struct State {
    float timeScale = 1.0f;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixed = false;
    bool inFrame = false;
  };
  static State& s();
};

}  // namespace eng
