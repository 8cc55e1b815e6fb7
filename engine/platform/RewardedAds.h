#pragma once
// The advertising service's rewarded videos, as a local stand-in with the
// phone SDK's surface: load by ad unit id (answered later on the main
// thread), can-show, show with an earned-reward callback, the full-screen
// content events, destroy. Showing puts a video overlay on screen that
// "plays" for a few real seconds and can be closed at any time.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {

// How the stand-in behaves, so every branch of the caller can be reached.
struct RewardedAdStandIn {
  bool failLoad = false;    // every load answers with an error
  bool failShow = false;    // the video breaks off while playing
  bool closeEarly = false;  // the viewer closes the video halfway
  float videoSeconds = 3.0f;
  float loadSeconds = 0.25f;

  static RewardedAdStandIn& settings();
  // Comma-separated "fail-load", "fail-show", "close-early"; false with
  // `error` naming the first word it does not know.
  bool parse(const std::string& list, std::string& error);
};

// Starting the service; the completion, when given, follows on the main thread.
class AdService {
public:
  static void initialize(std::function<void()> done = {});
  static int initializeCount();
};

struct AdReward {
  double amount = 0;
  std::string type;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
  using LoadDone = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<std::string> error)>;
  static void load(const std::string& adUnitId, LoadDone done);

  bool canShowAd() const;
  void show(std::function<void(const AdReward&)> earned);
  void destroy();
  std::string responseInfo() const;
  const std::string& adUnitId() const { return unit_; }

  std::function<void(long long valueMicros, const std::string& currency)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onFailedToOpen;

  // Called by the video overlay.
  void overlayFinished();
  void overlayClosed();
  void overlayFailed();

  explicit RewardedAd(std::string unit) : unit_(std::move(unit)) {}

private:
  enum class State { Loaded, Showing, Used, Destroyed };
  std::string unit_;
  State state_ = State::Loaded;
  std::function<void(const AdReward&)> earned_;
  bool rewarded_ = false;
};

}  // namespace eng
