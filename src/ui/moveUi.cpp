/*
 * Moves a panel by (x, y) per scaled second in a routine, starting at the position awake stored in
 * orpo. Each activation stops the previous run, returns the panel to orpo and starts afresh.
 */
#include "src/ui/moveUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void moveUi::awake() {
  if (auto* rt = gameObject().getComponent<eng::RectTransform>()) orpo = rt->anchoredPosition;
}

void moveUi::onEnable() {
  stopRoutine("go");
  if (auto* rt = gameObject().getComponent<eng::RectTransform>()) {
    // Squared distance against 1e-10, so offsets under 0.00001 are not written back.
    const eng::Vec2 d = rt->anchoredPosition - orpo;
    if (d.x * d.x + d.y * d.y >= 1e-10f) rt->anchoredPosition = orpo;
  }
  startRoutine("go", go());
}

eng::Routine moveUi::go() {
  if (!endpo) co_return;
  for (;;) {
    auto* rt = gameObject().getComponent<eng::RectTransform>();
    // Checked before each move. The limit looks at height alone, so the last step may end slightly
    // above endposi.
    if (stop || !rt || rt->anchoredPosition.y >= endposi) co_return;
    // The frame time is scaled already: the drift follows the square of the time scale.
    const float step = eng::Time::timeScale() * eng::Time::deltaTime();
    rt->anchoredPosition += eng::Vec2(x * step, y * step);
    co_await eng::waitNextFrame();
  }
}

void moveUi::reflect(eng::TypeBuilder<moveUi>& b) {
  b.field("endpo", &moveUi::endpo)
      .field("endposi", &moveUi::endposi)
      .field("x", &moveUi::x)
      .field("y", &moveUi::y)
      .field("stop", &moveUi::stop)
      .field("orpo", &moveUi::orpo)
      .method("go", &moveUi::go);
}

}  // namespace game
