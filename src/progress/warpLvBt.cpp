#include "src/progress/warpLvBt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {

void warpLvBt::onEnable() {
  const eventCon* ec = eventCon::instance();
  auto* own = gameObject().getComponent<eng::Image>();
  eng::GameObject* icon = gameObject().child("Image");
  auto* inner = icon ? icon->getComponent<eng::Image>() : nullptr;
  // A first-time player has not met warps yet: the button stays invisible.
  const bool hidden = ec && ec->playTotalCount == 0;
  if (hidden) {
    if (own) own->setEnabled(false);
    if (inner) inner->setEnabled(false);
  } else if (own && !own->enabled()) {
    own->setEnabled(true);
    if (inner) inner->setEnabled(true);
  }
}

void warpLvBt::warplv() {
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (!gc || !ec) return;
  ims = gc->tsn;
  gc->tsn = kWarpStage;
  gc->rxml(ec->stgn);
  gc->tsn = ims;
  if (eng::GameObject* tip = eng::find("warpLvBt_explain")) tip->setActive(false);
  if (eng::GameObject* title = eng::find("title")) title->setActive(false);
}

void warpLvBt::reflect(eng::TypeBuilder<warpLvBt>& b) {
  b.field("ims", &warpLvBt::ims).method("warplv", &warpLvBt::warplv);
}

}  // namespace game
