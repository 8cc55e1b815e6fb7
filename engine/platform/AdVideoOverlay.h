#pragma once
// The rewarded video of the ad stand-in: a full-screen panel "adVideo" that
// counts its seconds down in real time (it plays while the game is frozen),
// earns its reward at the end and reports closing through its "close"
// button at any moment.
#include <memory>

#include "engine/core/Reflection.h"

namespace eng {

class RewardedAd;

class AdVideoOverlay final : public Component {
public:
  static constexpr const char* kObjectName = "adVideo";

  float seconds = 3;
  float elapsed = 0;
  bool finished = false;

  static AdVideoOverlay* open(std::shared_ptr<RewardedAd> ad, float seconds, bool failWhilePlaying, bool closeEarly);

  void update() override;
  void close();

  static void reflect(TypeBuilder<AdVideoOverlay>& b);

private:
  void showRemaining();
  void dismiss();

  std::shared_ptr<RewardedAd> ad_;
  bool failWhilePlaying_ = false;
  bool closeEarly_ = false;
  bool done_ = false;
};

}  // namespace eng
