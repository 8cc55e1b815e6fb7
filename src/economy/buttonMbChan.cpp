/*
 * Handles a press on a skin button, which can sit in the "mbButtons" panel or in the shop's
 * "mbColleContent" list; the parent's name tells which. mbChan works out the skin name, marks the
 * button or shows a preview depending on the place, then replaces the marble in play if there is
 * one. The choice goes to the player's settings, which start reads to highlight the button of the
 * stored skin.
 */
#include "src/economy/buttonMbChan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "src/economy/SkinShop.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr const char* kPanel = "mbButtons";
constexpr const char* kList = "mbColleContent";
constexpr const char* kOriginal = "orgMb";

void setImageColour(eng::GameObject& go, const eng::Color& c) {
  if (auto* img = go.getComponent<eng::Image>()) img->color = c;
}

}  // namespace

std::string buttonMbChan::parentName() const {
  const eng::Transform* p = transform().parent();
  return p ? p->gameObject().name() : std::string();
}

void buttonMbChan::start() {
  if (eng::GameObject* stage = eng::find("basic")) bas = &stage->transform();
  currMbN = eng::playerPrefs().getString(prefs::kMarbleN);
  const std::string& name = gameObject().name();
  // Panel buttons carry short names, so "pig" matches a stored "mb_pig", while "orgMb" stands for
  // "marble".
  if ("mb_" + name == currMbN || (name == kOriginal && currMbN == "marble")) setImageColour(gameObject(), {1, 1, 1, 1});
}

void buttonMbChan::mbChan() {
  eng::GameObject* m = eng::findWithTag("marble");
  const std::string parent = parentName();
  const std::string& name = gameObject().name();
  eng::GameObject* root = &transform().root()->gameObject();
  if (parent == kPanel) {
    // The panel works like a radio group: the whole group is dimmed first, then the pressed button
    // gets full opacity, so the order matters.
    for (eng::Image* img : transform().parent()->gameObject().getComponentsInChildren<eng::Image>(true))
      img->color = {1, 1, 1, kOtherAlpha};
    setImageColour(gameObject(), {1, 1, 1, 1});
  }
  // In the panel "pig" becomes "mb_pig"; in the list the button is already called "mb_pig" and is
  // used unchanged; "orgMb" gives "marble" in either place.
  mbn = name == kOriginal ? "marble" : (parent == kPanel ? "mb_" + name : name);
  if (parent == kList) {
    if (eng::GameObject* spot = eng::find("uiObjPosi"))
      if (eng::GameObject* p = economy::showPreview(mbn, spot->transform().position(), transform().rotation(),
                                                    spot->transform().parent()))
        if (eng::GameObject* sparks = p->child("ptc")) {
          sparks->setActive(true);
          if (eng::GameObject* s = sparks->child("Sparkles"))
            if (auto* ps = s->getComponent<eng::ParticleSystem>()) ps->play();
        }
  }
  eng::SettingsStore& st = eng::playerPrefs();
  if (m) {
    scene::playUiSound(root, "bt1");
    // The old marble's place is kept before it is destroyed, and the rename keeps searches by skin
    // name from meeting it while the new one is made.
    mbPosi = m->transform().position();
    m->setName(m->name() + "(old)");
    eng::destroy(m);
    st.setString(prefs::kMarbleN, mbn);
    // In a run the marble rides in the car, as the stage builder seats it.
    eng::GameObject* car = eng::find("rr_Car");
    eng::GameObject* fresh =
        marble::spawn(mbn, mbPosi, transform().rotation(), car ? &car->transform() : bas.get(), true);
    // On an arena the new marble waits on the launcher's layer, as the one it replaces did.
    if (fresh && !car) marble::seatOnLauncherLayer(*fresh);
  } else {
    scene::playUiSound(root, "bt2");
    if (parent != kPanel) st.setString(prefs::kMarbleN, name);
  }
  st.save();
  if (eng::GameObject* follow = eng::findWithTag("vcam_mode11"))
    scene::call(follow, "buildUp_cmFollowCam_omgBoss", "camSet");
}

void buttonMbChan::reflect(eng::TypeBuilder<buttonMbChan>& b) {
  b.field("mbPosi", &buttonMbChan::mbPosi)
      .field("bas", &buttonMbChan::bas)
      .field("currMbN", &buttonMbChan::currMbN)
      .field("mbn", &buttonMbChan::mbn)
      .method("mbChan", &buttonMbChan::mbChan);
}

}  // namespace game
