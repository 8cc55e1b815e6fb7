/*
 * Steps an index through the stored positions in eventCon and puts the object tagged "marble" on
 * the chosen one. start() takes the list length and begins at the last entry; prev() and next()
 * move the index in opposite directions with wrap-around, then moveMarble() applies it.
 */
#include "src/ads/spawnPosiSel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
// Compares the squared length, so a position within 1e-5 of the origin counts as unrecorded.
bool unrecorded(eng::Vec3 p) { return glm::dot(p, p) < 1e-10f; }
}  // namespace

void spawnPosiSel::start() {
  if (eng::GameObject* canvas = eng::find("Canvas")) {
    cvs = &canvas->transform();
    asc = canvas->getComponent<eng::AudioSource>();
  }
  eventCon* ec = eventCon::instance();
  nl = ec ? static_cast<int>(ec->contiMbPosi.size()) : 0;
  // With an empty list this gives -1, and nl <= 0 then stops both step methods before they index.
  n = nl - 1;
}

void spawnPosiSel::prev() {
  if (cvs) scene::playUiSound(&cvs->gameObject(), "bt1");
  eventCon* ec = eventCon::instance();
  if (!ec || nl <= 0) return;
  // Steps upwards: with nl = 5, 1 becomes 2 and 4 wraps to 0.
  n = n >= nl - 1 ? 0 : n + 1;
  if (unrecorded(ec->contiMbPosi[static_cast<size_t>(n)])) n = n + 1 >= nl ? 0 : n + 1;
  moveMarble();
}

void spawnPosiSel::next() {
  if (cvs) scene::playUiSound(&cvs->gameObject(), "bt1");
  eventCon* ec = eventCon::instance();
  if (!ec || nl <= 0) return;
  // Steps downwards: with nl = 5, 3 becomes 2 and 0 wraps to 4.
  n = n <= 0 ? nl - 1 : n - 1;
  if (unrecorded(ec->contiMbPosi[static_cast<size_t>(n)])) n = nl - 1;
  moveMarble();
}

void spawnPosiSel::moveMarble() {
  eventCon* ec = eventCon::instance();
  if (!ec || n < 0 || n >= static_cast<int>(ec->contiMbPosi.size())) return;
  if (eng::GameObject* marble = eng::findWithTag("marble"))
    marble->transform().setPosition(ec->contiMbPosi[static_cast<size_t>(n)]);
}

void spawnPosiSel::reflect(eng::TypeBuilder<spawnPosiSel>& b) {
  b.field("cvs", &spawnPosiSel::cvs)
      .field("asc", &spawnPosiSel::asc)
      .field("n", &spawnPosiSel::n)
      .field("nl", &spawnPosiSel::nl)
      .method("prev", &spawnPosiSel::prev)
      .method("next", &spawnPosiSel::next);
}

}  // namespace game
