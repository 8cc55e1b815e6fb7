/*
 * Draws a random promoted game when the button is enabled, shows its sprite, and on a click opens
 * a store page. The index `i` is the shared state: stt() draws it and adclk() builds the link from
 * it, so picture and link name the same game. Hiding and showing "bugSayAni" frames this: hidden
 * once a picture is chosen, shown again by the click.
 */
#include "src/services/myAdBt.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/services/StoreLinks.h"

namespace game {

// `index` must lie inside `img`. An unset sprite yields the bare package prefix.
std::string myAdBt::promotedId(int index) const {
  const auto& sprite = img[static_cast<size_t>(index)];
  return std::string(links::kMakerPackagePrefix) + (sprite ? sprite->assetName() : std::string());
}

void myAdBt::onEnable() {
  startRoutine("stt", stt());
  Gcont* gc = Gcont::instance();
  if (gc && !gc->frcCheck) gc->dlystt();
}

eng::Routine myAdBt::stt() {
  if (img.empty()) co_return;
  const int count = static_cast<int>(img.size());
  i = eng::Random::global().rangeExclusive(0, count);
  // Draws again, one try a frame, until the pick is another application than the running one.
  while (promotedId(i) == eng::Application::identifier()) {
    co_await eng::waitNextFrame();
    i = eng::Random::global().rangeExclusive(0, count);
  }
  if (eng::GameObject* image = gameObject().child("Image"))
    if (auto* picture = image->getComponent<eng::Image>()) picture->sprite = img[static_cast<size_t>(i)];
  if (eng::GameObject* bug = eng::find("bugSayAni")) bug->setActive(false);
}

void myAdBt::adclk() {
  if (eventCon* ec = eventCon::instance()) ++ec->myAdClick;
  if (auto* source = transform().root()->gameObject().getComponent<eng::AudioSource>(); source && cl)
    source->playOneShot(cl);
  // The flag chooses the developer page over the drawn game, whatever picture is showing.
  if (TavrelList) {
    eng::Application::openUrl(links::kDeveloperPage);
  } else if (!img.empty()) {
    eng::Application::openUrl(std::string(links::kStoreDetailsPrefix) + promotedId(i));
  }
  if (eng::GameObject* box = eng::find("BugSayBox"))
    if (eng::GameObject* bug = box->child("bugSayAni")) bug->setActive(true);
  if (tg) tg->setActive(false);
}

void myAdBt::reflect(eng::TypeBuilder<myAdBt>& b) {
  b.field("cl", &myAdBt::cl)
      .field("img", &myAdBt::img)
      .field("i", &myAdBt::i)
      .field("tg", &myAdBt::tg)
      .field("TavrelList", &myAdBt::TavrelList)
      .method("stt", &myAdBt::stt)
      .method("adclk", &myAdBt::adclk);
}

}  // namespace game
