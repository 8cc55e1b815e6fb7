#pragma once
// Rewarded videos: asks for consent once at start-up, keeps two slots
// loaded, shows a video for the offer button that was pressed and grants
// that offer's reward when the video closes (coins, a barrier for the next
// marble, or a continue).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class RewardedAd;
class Transform;
}  // namespace eng

namespace game {

class AdManager final : public eng::Component {
public:
  static constexpr const char* kCoinOffer = "rewardAd";
  static constexpr const char* kBarrierOffer = "barrierAd";
  static constexpr const char* kContinueOffer = "continueAd";
  static constexpr float kContinueInvincibleSeconds = 3.0f;

  std::shared_ptr<eng::RewardedAd> rewardedAd1;
  std::shared_ptr<eng::RewardedAd> rewardedAd2;
  bool rwdAdLoaded = false;
  int ran = 5;
  int amoun = 10;
  int rwdAdOpendN = 0;
  std::string bName;
  bool bsang = false;
  eng::Ref<eng::Transform> basi;
  eng::Ref<eng::Transform> cvs;
  eng::Ref<eng::GameObject> rwdcoi;
  eng::Vec3 uiobposi{0, 0, 0};
  // Ad unit ids of the account; any other slot uses "unused".
  std::string adUnit1 = "glintrun-rewarded-1";
  std::string adUnit2 = "glintrun-rewarded-2";

  void start() override;

  void rewardShow(std::string nm);
  void readyRwd(std::string rwds);
  void RequestRewardedVideo(int rwdN);
  void bosang();
  // Whether either slot holds a video that can be shown now.
  bool anySlotReady() const;

  eng::Routine Sttart();
  eng::Routine rwdCoin(int n);
  eng::Routine bosangEft(std::string nm);
  eng::Routine bsdly();

  static void reflect(eng::TypeBuilder<AdManager>& b);

private:
  void OnConsentInfoUpdated(std::optional<std::string> error);
  void keepLoaded(int rwdN, std::shared_ptr<eng::RewardedAd> ad);
  void reloadOpened();
  std::shared_ptr<eng::RewardedAd>* slot(int rwdN);
  bool showSlot(int rwdN);
  void grantContinue();
};

}  // namespace game
