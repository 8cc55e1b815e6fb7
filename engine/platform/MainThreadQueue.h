#pragma once
// Answers of the platform stand-ins (ad loads, sign-ins, consent) arrive
// later, as the phone's services do, but always on the main thread: they are
// queued with a real-time delay and run from a pump object's Update.
#include <functional>

namespace eng {

class MainThreadQueue {
public:
  using Task = std::function<void()>;
  // Runs `task` from the first Update at least `delayRealSeconds` from now.
  static void post(float delayRealSeconds, Task task);
  // Runs the tasks that are due; tasks posted meanwhile wait for a later pump.
  static void pump();
  static void clear();
  static bool empty();
};

}  // namespace eng
