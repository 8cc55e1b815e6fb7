/*
 * Plays a rewarded video as a panel that adds up unscaled frame time and reports to the RewardedAd
 * it holds. Reaching the full length reports the finish but leaves the panel open until it is
 * closed. Failing and closing both pass through dismiss, whose done_ flag stops later updates and
 * presses from reporting again.
 */
#include "engine/platform/AdVideoOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/internal/OverlayPanel.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
// A failing video breaks off a third of the way in; an early viewer leaves halfway.
constexpr float kFailAt = 1.0f / 3.0f;
constexpr float kCloseEarlyAt = 0.5f;
}  // namespace

AdVideoOverlay* AdVideoOverlay::open(std::shared_ptr<RewardedAd> ad, float seconds, bool failWhilePlaying,
                                     bool closeEarly) {
  GameObject* root = overlay::makePanel(kObjectName);
  auto* video = root->addComponent<AdVideoOverlay>();
  video->ad_ = std::move(ad);
  video->seconds = seconds;
  video->failWhilePlaying_ = failWhilePlaying;
  video->closeEarly_ = closeEarly;
  overlay::addLabel(*root, "adTitle", "Rewarded video", {0, 300}, 64);
  overlay::addLabel(*root, "countdown", "", {0, 0}, 96);
  overlay::addButton(*root, "close", "Close", {380, 800}, *root, "AdVideoOverlay.close");
  video->showRemaining();
  return video;
}

void AdVideoOverlay::update() {
  if (done_) return;
  elapsed += Time::unscaledDeltaTime();
  // A 3 second video set to fail stops after about 1 second, and the return keeps it from ever
  // reaching the finish check.
  if (failWhilePlaying_ && elapsed >= seconds * kFailAt) {
    // The local copy keeps the ad alive for the call after dismiss, whatever happens to the
    // component's own pointer.
    auto ad = ad_;
    dismiss();
    ad->overlayFailed();
    return;
  }
  // The finished flag makes this report happen once, though update goes on running while the panel
  // waits to be closed.
  if (!finished && elapsed >= seconds) {
    finished = true;
    ad_->overlayFinished();
  }
  if (closeEarly_ && elapsed >= seconds * kCloseEarlyAt) {
    close();
    return;
  }
  showRemaining();
}

void AdVideoOverlay::close() {
  if (done_) return;
  auto ad = ad_;
  dismiss();
  ad->overlayClosed();
}

void AdVideoOverlay::dismiss() {
  done_ = true;
  Scene::active().destroy(gameObject());
}

void AdVideoOverlay::showRemaining() {
  GameObject* countdown = gameObject().child("countdown");
  if (!countdown) return;
  auto* text = countdown->getComponent<Text>();
  // Rounding up shows a started second as whole: with 3 seconds and 0.4 elapsed, 2.6 left reads as
  // 3.
  text->text = finished ? std::string("Reward earned")
                        : fmt::format("{}", static_cast<int>(std::ceil(std::max(0.0f, seconds - elapsed))));
}

void AdVideoOverlay::reflect(TypeBuilder<AdVideoOverlay>& b) {
  b.field("seconds", &AdVideoOverlay::seconds)
      .field("elapsed", &AdVideoOverlay::elapsed)
      .field("finished", &AdVideoOverlay::finished)
      .method("close", &AdVideoOverlay::close);
}

}  // namespace eng
