/*
 * Starts the animators of a group of siblings in order of their z position. Each member runs
 * oneSc, which collects the group and leaves only its first member active; that one sorts the
 * group in wavAni and starts it in sttani. The leader's own waveAni and delayTime therefore apply
 * to the whole group.
 */
#include "src/objects/rr_waveSttAni.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

float depthOf(const eng::Ref<rr_waveSttAni>& member) { return member ? member->transform().position().z : 0.0f; }

}  // namespace

void rr_waveSttAni::start() { startRoutine("oneSc", oneSc()); }

eng::Routine rr_waveSttAni::oneSc() {
  // Gives the other members time to start in the same frame, so that their routines exist when
  // silenceOthers stops them.
  co_await eng::waitEndOfFrame();
  collectGroup();
  silenceOthers();
  // A member that is not first has just disabled itself and ends here.
  if (!enabled()) co_return;
  if (waveAni) wavAni();
}

void rr_waveSttAni::collectGroup() {
  waveGroup.clear();
  eng::Transform* parent = transform().parent();
  if (!parent) {
    waveGroup.emplace_back(this);
    return;
  }
  for (rr_waveSttAni* member : parent->gameObject().getComponentsInChildren<rr_waveSttAni>(true))
    waveGroup.emplace_back(member);
}

void rr_waveSttAni::silenceOthers() {
  for (size_t i = 1; i < waveGroup.size(); ++i) {
    rr_waveSttAni* member = waveGroup[i].get();
    if (!member) continue;
    // The running member must not stop its own routine; it leaves through the enabled check in
    // oneSc.
    if (member != this) member->stopAllRoutines();
    member->setEnabled(false);
  }
}

void rr_waveSttAni::wavAni() {
  // An exchange sort that only swaps strictly larger depths, so one row keeps its hierarchy order.
  for (size_t i = 0; i < waveGroup.size(); ++i)
    for (size_t j = 0; j + 1 < waveGroup.size() - i; ++j)
      if (depthOf(waveGroup[j]) > depthOf(waveGroup[j + 1])) std::swap(waveGroup[j], waveGroup[j + 1]);
  startRoutine("sttani", sttani());
}

eng::Routine rr_waveSttAni::sttani() {
  co_await eng::waitEndOfFrame();
  for (size_t n = 0; n < waveGroup.size(); ++n) {
    // Pauses only between different depths: at 4, 4 and 9 the first two start a frame apart and
    // the third after a further delayTime.
    if (n > 0 && depthOf(waveGroup[n]) != depthOf(waveGroup[n - 1])) co_await eng::waitRealSeconds(delayTime);
    if (waveGroup[n]) marble::setAnimatorEnabled(&waveGroup[n]->gameObject(), true);
    co_await eng::waitEndOfFrame();
  }
}

void rr_waveSttAni::reflect(eng::TypeBuilder<rr_waveSttAni>& b) {
  b.field("waveAni", &rr_waveSttAni::waveAni)
      .field("delayTime", &rr_waveSttAni::delayTime)
      .field("waveGroup", &rr_waveSttAni::waveGroup)
      .method("oneSc", &rr_waveSttAni::oneSc)
      .method("wavAni", &rr_waveSttAni::wavAni)
      .method("sttani", &rr_waveSttAni::sttani);
}

}  // namespace game
