#include "src/progress/warpLvBt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {

void warpLvBt::onEnable() {
  const eventCon* ec = eventCon::instance();
  // A first-time player has not met warps yet: the button, its icon and its
  // label stay invisible together, so no stray word floats on the title.
  const bool shown = !(ec && ec->playTotalCount == 0);
  if (auto* own = gameObject().getComponent<eng::Image>()) own->setEnabled(shown);
  if (eng::GameObject* icon = gameObject().child("Image"))
    if (auto* inner = icon->getComponent<eng::Image>()) inner->setEnabled(shown);
  if (eng::GameObject* label = gameObject().child("label"))
    if (auto* text = label->getComponent<eng::Text>()) text->setEnabled(shown);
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
