#pragma once
// The share button: a shutter flash, a screenshot of the frame written as
// "shared img.png" to the cache folder, then the share sheet with the
// promotional text of the player's language. A share that cannot be written
// says so on the message panel.
#include <string>

#include "engine/core/Reflection.h"

namespace eng {
class AudioClip;
class Transform;
}  // namespace eng

namespace game {

class AdManager;

class SharingBtNew final : public eng::Component {
public:
  static constexpr const char* kImageFile = "shared img.png";
  static constexpr const char* kSubject = "Glintrun";
  static constexpr const char* kFailureKey = "^shareFailed";

  bool isProcessing = false;
  eng::Ref<eng::AudioClip> click1;
  eng::Ref<eng::AudioClip> ptsnap;
  int tmsc = 1;
  eng::Ref<AdManager> admng;
  eng::Ref<eng::Transform> shareShotEft;

  // The share text for a language code ("ko" has its own).
  static std::string shareText(const std::string& language);

  void start() override;
  void share();
  void sShot();
  void sShotx();
  eng::Routine TakeSSAndShare();

  static void reflect(eng::TypeBuilder<SharingBtNew>& b);

private:
  void playOnRoot(eng::AudioClip* clip);
  // Writes the frame to the cache folder; false (with `error`) when it cannot.
  bool writeScreenshot(std::string& path, std::string& error);
  void restoreTimeScale();
};

}  // namespace game
