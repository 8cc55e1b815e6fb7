/*
 * Advances the scaled, unscaled and real clocks together, once per beginFrame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

Time::State& Time::s() {
  static State state;
  return state;
}

void Time::beginFrame(float realDelta) {
  State& st = s();
  st.inFrame = true;
  st.realtime += realDelta;
  // A one-second stall adds 1 to realtime but only 1/3 to unscaledTime, and 1/6 to time at
  // timeScale 0.5.
  const float dt = std::clamp(realDelta, 0.0f, kMaximumDeltaTime);
  st.unscaledDeltaTime = dt;
  st.deltaTime = dt * st.timeScale;
  st.unscaledTime += dt;
  st.time += st.deltaTime;
  // Exponential smoothing, as engines report a steadier frame time.
  st.smoothDeltaTime = st.frameCount == 0 ? st.deltaTime : st.smoothDeltaTime + (st.deltaTime - st.smoothDeltaTime) * 0.2f;
}

void Time::reset() { s() = State{}; }

}  // namespace eng
