#include "src/progress/tutorNextButton.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

eng::GameObject* pageAt(const std::vector<eng::Ref<eng::GameObject>>& pages, int i) {
  if (i < 0 || static_cast<size_t>(i) >= pages.size()) return nullptr;
  return pages[static_cast<size_t>(i)].get();
}

}  // namespace

void tutorNextButton::ttbt() {
  eng::GameObject* next = pageAt(tg, n + 1);
  // At the last page the press only takes the button away; the page stays.
  if (!next) {
    gameObject().setActive(false);
    return;
  }
  if (eng::GameObject* shown = pageAt(tg, n)) shown->setActive(false);
  next->setActive(true);
  ++n;
}

void tutorNextButton::reflect(eng::TypeBuilder<tutorNextButton>& b) {
  b.field("tg", &tutorNextButton::tg).field("n", &tutorNextButton::n).method("ttbt", &tutorNextButton::ttbt);
}

}  // namespace game
