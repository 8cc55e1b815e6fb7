/*
 * Keeps delayed tasks in one static list and runs the due ones from a component's update in the
 * active scene. Posting stores the task with its due time and makes sure that component exists;
 * each update then moves due tasks out and calls them in posting order.
 */
#include "engine/platform/MainThreadQueue.h"

#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Pending {
  double due;
  MainThreadQueue::Task task;
};

std::vector<Pending>& pending() {
  static std::vector<Pending> p;
  return p;
}

// Lives in the active scene while answers are owed; a scene reload takes it
// away and the next post makes a new one.
class MainThreadPump final : public Component {
public:
  void update() override { MainThreadQueue::pump(); }
  static void reflect(TypeBuilder<MainThreadPump>&) {}
};

Ref<GameObject>& pumpObject() {
  static Ref<GameObject> obj;
  return obj;
}

void ensurePump() {
  // With no live scene the task stays queued, and a later post makes the pump.
  if (pumpObject() || !Scene::active().live()) return;
  GameObject* obj = Scene::active().createObject("platformAnswers");
  obj->addComponent<MainThreadPump>();
  pumpObject() = obj;
}

}  // namespace

void MainThreadQueue::post(float delayRealSeconds, Task task) {
  pending().push_back({Time::realtimeSinceStartup() + delayRealSeconds, std::move(task)});
  ensurePump();
}

void MainThreadQueue::pump() {
  const double now = Time::realtimeSinceStartup();
  std::vector<Task> due;
  auto& list = pending();
  for (auto it = list.begin(); it != list.end();) {
    if (it->due <= now) {
      due.push_back(std::move(it->task));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  // Run only once the scan is over, since a task may call post or clear, which would invalidate
  // its iterators.
  for (Task& t : due) t();
}

void MainThreadQueue::clear() { pending().clear(); }
bool MainThreadQueue::empty() { return pending().empty(); }

}  // namespace eng
