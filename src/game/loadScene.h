#pragma once
// The loader scene's bar: opens the next scene of the build list in the
// background and fills the bar with the load's progress.
#include <memory>

#include "engine/core/Reflection.h"

namespace eng {
class Image;
struct AsyncSceneLoad;
}  // namespace eng

namespace game {

class loadScene final : public eng::Component {
public:
  eng::Ref<eng::Image> bar;
  std::shared_ptr<eng::AsyncSceneLoad> async_operation;

  void start() override;

  static void reflect(eng::TypeBuilder<loadScene>& b);

private:
  eng::Routine fill();
};

}  // namespace game
