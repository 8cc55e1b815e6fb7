/*
 * Simulates rewarded video ads: a load is answered through the main-thread queue, and a shown ad
 * passes itself to a video overlay, which reports back through the overlay methods. An ad can be
 * shown once, going from Loaded to Showing to Used, and destroy ends it from any state. The
 * overlay methods act only while the ad is Showing, so late reports do nothing. Shared settings
 * choose the failure branches.
 */
#include "engine/platform/RewardedAds.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdVideoOverlay.h"
#include "engine/platform/MainThreadQueue.h"

namespace eng {
namespace {
constexpr long long kPaidMicros = 1200;
constexpr const char* kCurrency = "USD";
const AdReward kReward{1, "reward"};

// A handler may destroy the ad it belongs to (a slot reloads on close), so
// each call runs on a copy.
void notify(const std::function<void()>& handler) {
  if (auto copy = handler) copy();
}
}  // namespace

RewardedAdStandIn& RewardedAdStandIn::settings() {
  static RewardedAdStandIn s;
  return s;
}

// Flags are only switched on, and those before an unknown word stay set: "fail-load,x" returns
// false with failLoad already true.
bool RewardedAdStandIn::parse(const std::string& list, std::string& error) {
  std::stringstream in(list);
  std::string word;
  while (std::getline(in, word, ',')) {
    if (word == "fail-load") {
      failLoad = true;
    } else if (word == "fail-show") {
      failShow = true;
    } else if (word == "close-early") {
      closeEarly = true;
    } else if (!word.empty()) {
      error = fmt::format("'{}' is not one of fail-load, fail-show, close-early", word);
      return false;
    }
  }
  return true;
}

namespace {
int& initializations() {
  static int n = 0;
  return n;
}
}  // namespace

void AdService::initialize(std::function<void()> done) {
  ++initializations();
  // Even with no delay the completion goes through the queue, so it does not run inside this call.
  if (done) MainThreadQueue::post(0, std::move(done));
}

int AdService::initializeCount() { return initializations(); }

void RewardedAd::load(const std::string& adUnitId, LoadDone done) {
  // Read now, so changing the setting later does not alter a load already under way.
  const bool fail = RewardedAdStandIn::settings().failLoad;
  MainThreadQueue::post(RewardedAdStandIn::settings().loadSeconds, [adUnitId, fail, done = std::move(done)] {
    if (fail) {
      done(nullptr, fmt::format("No fill for ad unit {} (the stand-in is set to fail loading)", adUnitId));
      return;
    }
    // The ad must be owned by a shared_ptr, because show calls shared_from_this.
    done(std::make_shared<RewardedAd>(adUnitId), std::nullopt);
  });
}

bool RewardedAd::canShowAd() const { return state_ == State::Loaded; }

void RewardedAd::show(std::function<void(const AdReward&)> earned) {
  if (state_ != State::Loaded) {
    if (auto failed = onFailedToOpen) failed("The ad was already shown or destroyed.");
    return;
  }
  state_ = State::Showing;
  earned_ = std::move(earned);
  const RewardedAdStandIn& cfg = RewardedAdStandIn::settings();
  AdVideoOverlay::open(shared_from_this(), cfg.videoSeconds, cfg.failShow, cfg.closeEarly);
  if (cfg.failShow) return;
  notify(onOpened);
  notify(onImpression);
  // A handler above may have called destroy, which empties onPaid and skips this call.
  if (auto paid = onPaid) paid(kPaidMicros, kCurrency);
}

void RewardedAd::destroy() {
  state_ = State::Destroyed;
  onPaid = nullptr;
  onImpression = nullptr;
  onClicked = nullptr;
  onOpened = nullptr;
  onClosed = nullptr;
  onFailedToOpen = nullptr;
}

std::string RewardedAd::responseInfo() const {
  return fmt::format("{{ \"adUnitId\": \"{}\", \"adapter\": \"local stand-in\" }}", unit_);
}

void RewardedAd::overlayFinished() {
  if (state_ != State::Showing || rewarded_) return;
  // Set before the callback, so a repeated report cannot grant the reward twice.
  rewarded_ = true;
  if (earned_) earned_(kReward);
}

void RewardedAd::overlayClosed() {
  if (state_ != State::Showing) return;
  // The state changes before the handler runs, so canShowAd is already false inside it.
  state_ = State::Used;
  notify(onClosed);
}

void RewardedAd::overlayFailed() {
  if (state_ != State::Showing) return;
  state_ = State::Used;
  if (auto failed = onFailedToOpen) failed("The video stopped while playing (the stand-in is set to fail showing).");
}

}  // namespace eng
