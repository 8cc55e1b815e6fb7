/*
 * Decides once, on awake, whether the coin exists, and destroys its object otherwise.
 */
#include "src/objects/boolDel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
constexpr float kDrawTop = 10;
}

bool boolDel::stays(bool fst, int stgn, int stgnTop, float draw) { return fst ? stgn == stgnTop : draw == 0.0f; }

void boolDel::awake() {
  const eventCon* ec = eventCon::instance();
  // Without an eventCon both counters are 0, so a coin with fst stays.
  const int stgn = ec ? ec->stgn : 0;
  const int top = ec ? ec->stgnTop : 0;
  // With fst no random number is drawn, and stays ignores the value.
  const float draw = fst ? kDrawTop : eng::Random::global().range(0, kDrawTop);
  if (!stays(fst, stgn, top, draw)) {
    eng::destroy(&gameObject());
    return;
  }
  gameObject().setName("Coin");
}

void boolDel::reflect(eng::TypeBuilder<boolDel>& b) { b.field("fst", &boolDel::fst); }

}  // namespace game
