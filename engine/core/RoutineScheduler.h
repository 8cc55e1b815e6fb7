#pragma once
// Keeps every suspended step routine and resumes it at the frame phase its
// wait asks for. Chained timed waits are measured from the previous wake
// time, so a loop of 0.1 s waits does not drift with the frame rate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

class RoutineScheduler {
public:
  static RoutineScheduler& instance();

  void start(Component& owner, std::string name, Routine routine);
  void stop(const Component& owner, std::string_view name);
  // Also cancels pending invokes when `invokesToo` (the owner is going away).
  void stopAll(const Component& owner, bool invokesToo = false);
  bool running(const Component& owner, std::string_view name) const;
  size_t count() const;

  void addInvoke(Component& owner, std::string method, float delaySeconds);
  void cancelInvoke(const Component& owner, std::string_view method);

  // Frame phases.
  void resumeFrameAndTimed();
  void resumeEndOfFrame();
  void clear();

private:
  struct Entry {
    Routine::Handle handle;
    Component* owner;
    ObjectId ownerId;
    std::string name;
    WaitRequest wait;
    int64_t eligibleFrame = 0;
    double target = 0;
    double lastGameWake = 0;
    double lastRealWake = 0;
    bool stopped = false;
    bool resuming = false;
  };
  struct Invoke {
    Component* owner;
    ObjectId ownerId;
    std::string method;
    double target;
    bool cancelled = false;
  };

  void resume(Entry& e);
  void schedule(Entry& e);
  void collect();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Invoke> invokes_;
  bool inEndOfFrame_ = false;
};

}  // namespace eng
