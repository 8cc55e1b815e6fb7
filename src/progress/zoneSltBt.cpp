/*
 * Steps through the zones held by eventCon and loads the stage that belongs to the chosen one.
 * next and prev merely shift zoneN, possibly out of range; click brings it back into range, hands
 * the stage counter to Gcont, shows or hides the zone lock and refreshes the label. Code that
 * changes zoneN must therefore go through click before the value is used as an index.
 */
#include "src/progress/zoneSltBt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "engine/data/PlayerPrefs.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/progress/ZoneTable.h"

namespace game {

void zoneSltBt::awake() {
  if (eng::GameObject* t = gameObject().child("Text")) txt = t->getComponent<eng::Text>();
  cvs = eng::find("Canvas");
}

void zoneSltBt::start() {
  const eventCon* ec = eventCon::instance();
  if (ec && ec->playTotalCount < kPlaysBeforeShown) gameObject().setActive(false);
}

void zoneSltBt::next() {
  if (eventCon* ec = eventCon::instance()) ++ec->zoneN;
  click();
}

void zoneSltBt::prev() {
  if (eventCon* ec = eventCon::instance()) --ec->zoneN;
  click();
}

eng::GameObject* zoneSltBt::levelText() const { return gameObject().child("txtLv"); }

eng::GameObject* zoneSltBt::zoneLock() const {
  const eng::Transform* parent = transform().parent();
  return parent ? parent->gameObject().child("lock_zoneSlt") : nullptr;
}

void zoneSltBt::click() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  eventCon* ec = eventCon::instance();
  Gcont* gc = Gcont::instance();
  if (!ec || !gc) return;
  const int last = static_cast<int>(ec->zones.size()) - 1;
  // With four zones, going on from 3 gives 4 and wraps to 0, and going back from 0 gives -1 and
  // wraps to 3. An empty list leaves zone 0, which never indexes zones below.
  if (ec->zoneN > last || last < 0) ec->zoneN = 0;
  else if (ec->zoneN < 0) ec->zoneN = last;

  const int counter = ec->zoneN == 0 ? ec->stgnTop : ec->zones[static_cast<size_t>(ec->zoneN)];
  gc->rxml(counter);
  ec->stgn = counter;

  eng::GameObject* lock = zoneLock();
  // Zone 0 is never locked. With a stored value of 2, zones 1 and 2 are open and zone 3 shows the
  // lock, whose button is then pressed through its lbt.
  if (ec->zoneN != 0 && eng::playerPrefs().getInt(prefs::kZoneBossN) < ec->zoneN) {
    if (lock) {
      lock->setActive(true);
      scene::call(lock->child("lockbt_zoneSlt"), "lockBt_zoneSlt", "lbt");
    }
  } else if (lock) {
    lock->setActive(false);
  }
  zonetxt();
}

void zoneSltBt::zonetxt() {
  const eventCon* ec = eventCon::instance();
  if (!ec) return;
  if (const auto zone = bossZone(ec->zoneN)) {
    // A nonzero zone that bossZone does not know keeps the text already shown.
    if (txt) txt->text = eng::Localization::instance().getValue(zone->labelKey);
  } else if (ec->zoneN == 0) {
    if (txt) txt->text.clear();
    scene::setText(levelText(), "");
  }
}

void zoneSltBt::lvtxt(int lv) {
  const eventCon* ec = eventCon::instance();
  if (!ec) return;
  if (ec->zoneN == 0) {
    scene::setText(levelText(), "");
    return;
  }
  // The number follows the localized word directly, so any space between them has to come from the
  // "^level" text.
  scene::setText(levelText(), eng::Localization::instance().getValue("^level") + std::to_string(lv));
}

void zoneSltBt::reflect(eng::TypeBuilder<zoneSltBt>& b) {
  b.field("txt", &zoneSltBt::txt)
      .field("cvs", &zoneSltBt::cvs)
      .method("next", &zoneSltBt::next)
      .method("prev", &zoneSltBt::prev)
      .method("click", &zoneSltBt::click)
      .method("lvtxt", &zoneSltBt::lvtxt)
      .method("zonetxt", &zoneSltBt::zonetxt);
}

}  // namespace game
