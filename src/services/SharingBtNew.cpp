/*
 * Carries one share from the click to the return of normal time. share() notes in tmsc whether the
 * game was running (1) or paused (0) and starts the TakeSSAndShare routine, which flashes, freezes
 * time, writes the picture and opens the share sheet. sShot() ends the run, either from the
 * sheet's callback or directly after a failure. The time-scale code reads tmsc afterwards, so a
 * game that was paused before the share stays paused, except on the title screen.
 */
#include "src/services/SharingBtNew.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/PngWriter.h"
#include "src/ads/AdManager.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/services/StoreLinks.h"

namespace game {
namespace {
constexpr float kShutterSeconds = 0.3f;

// The running speed belongs to the controller; 1.5 serves when there is none.
float normalTimeScale() {
  Gcont* gc = Gcont::instance();
  return gc ? gc->tScale : 1.5f;
}
}  // namespace

// Any code other than "ko", the empty one included, gets the English text.
std::string SharingBtNew::shareText(const std::string& language) {
  if (language == "ko")
    return std::string("로큰롤처럼 경쾌하게 달려라! \n Glintrun! \n ") + links::kStorePage +
           " \n #Glintrun #Glintrun #Tavrel #Pemblor";
  return std::string("Run like a rock 'n' roll! \n  Glintrun! \n ") + links::kStorePage +
         " \n #Glintrun #Tavrel #Pemblor";
}

void SharingBtNew::start() {
  if (eng::GameObject* flash = eng::find("CanvasTop/shareShotEft")) shareShotEft = &flash->transform();
}

void SharingBtNew::playOnRoot(eng::AudioClip* clip) {
  if (!clip) return;
  if (auto* source = transform().root()->gameObject().getComponent<eng::AudioSource>()) source->playOneShot(clip);
}

// From a paused game the scale goes 0, 1, 0 around the click and tmsc becomes 0, so
// restoreTimeScale() later leaves the pause alone.
void SharingBtNew::share() {
  if (eng::Time::timeScale() != 0) {
    playOnRoot(click1.get());
    tmsc = 1;
  } else {
    // A paused game still clicks: the sound starts only while time runs.
    eng::Time::setTimeScale(1);
    playOnRoot(click1.get());
    eng::Time::setTimeScale(0);
    tmsc = 0;
  }
  startRoutine("TakeSSAndShare", TakeSSAndShare());
}

// Fills path only on success; each failing step leaves its reason in error for the caller to log.
// The 3 is the number of bytes per pixel in the RGB frame.
bool SharingBtNew::writeScreenshot(std::string& path, std::string& error) {
  std::filesystem::path file;
  if (!eng::ShareSheet::cacheFile(kImageFile, file, error)) return false;
  const auto frame = eng::ScreenCapture::lastFrame();
  if (!frame) {
    error = "there is no drawn frame to capture";
    return false;
  }
  if (!eng::writePng(file, frame->width, frame->height, 3, frame->rgb, &error)) return false;
  path = file.string();
  return true;
}

eng::Routine SharingBtNew::TakeSSAndShare() {
  if (eng::GameObject* holder = eng::find("adManager")) admng = holder->getComponent<AdManager>();
  isProcessing = true;
  if (shareShotEft) shareShotEft->gameObject().setActive(true);
  playOnRoot(ptsnap.get());
  // Waits in real time, because a paused game has a time scale of 0 and scaled time would not
  // advance.
  co_await eng::waitRealSeconds(kShutterSeconds);
  // The flash has played out; it must not whiten the picture.
  if (shareShotEft) shareShotEft->gameObject().setActive(false);
  eng::Time::setTimeScale(0);
  // The flash was switched off just above, so a frame has to be drawn without it before
  // lastFrame() is read.
  co_await eng::waitEndOfFrame();
  std::string path, error;
  const bool written = writeScreenshot(path, error);
  // Time resumes before the sheet opens. With tmsc 0 outside the title screen the scale stays 0.
  if (tmsc == 1 || eng::find("title")) eng::Time::setTimeScale(normalTimeScale());
  if (written) {
    const eventCon* ec = eventCon::instance();
    eng::ShareRequest request{{path}, kSubject, shareText(ec ? ec->loclang : std::string())};
    // The sheet may answer after this component is gone, so the callback holds a checked reference
    // instead of a bare this.
    eng::Ref<SharingBtNew> self(this);
    // Once the sheet has opened, its callback does the finishing. A false result falls through to
    // the failure message, as does a picture that was not written.
    if (eng::ShareSheet::share(request, [self] { if (self) self->sShot(); }, error)) co_return;
  }
  eng::log::error("share: {}", error);
  if (eng::GameObject* panel = eng::find("CanvasTop/message")) {
    panel->setActive(true);
    scene::setTextKey(panel->child("messageText"), kFailureKey);
  }
  sShot();
}

// A scale strictly between 0 and 1 is left as it is: 0.5 stays 0.5, while 0 or 1 becomes the
// normal scale, provided the game was running when the share began.
void SharingBtNew::restoreTimeScale() {
  const float now = eng::Time::timeScale();
  if ((now >= 1 || now <= 0) && tmsc == 1) eng::Time::setTimeScale(normalTimeScale());
}

void SharingBtNew::sShot() {
  if (eng::find("title")) {
    eng::Time::setTimeScale(normalTimeScale());
  } else {
    restoreTimeScale();
  }
  isProcessing = false;
}

// Called by name from buttonX when the "ButtonSsImg" panel is closed. Unlike sShot() it has no
// title case, so tmsc decides there too.
void SharingBtNew::sShotx() {
  if (eng::Transform* parent = transform().parent())
    if (eng::GameObject* logo = parent->gameObject().child("tqsLogo"); logo && logo->activeSelf()) logo->setActive(false);
  restoreTimeScale();
  isProcessing = false;
}

// The name "start" is bound to share(), so a call by that name begins a share and does not run the
// start() override.
void SharingBtNew::reflect(eng::TypeBuilder<SharingBtNew>& b) {
  b.field("isProcessing", &SharingBtNew::isProcessing)
      .field("click1", &SharingBtNew::click1)
      .field("ptsnap", &SharingBtNew::ptsnap)
      .field("tmsc", &SharingBtNew::tmsc)
      .field("admng", &SharingBtNew::admng)
      .field("shareShotEft", &SharingBtNew::shareShotEft)
      .method("start", &SharingBtNew::share)
      .method("sShot", &SharingBtNew::sShot)
      .method("sShotx", &SharingBtNew::sShotx)
      .method("TakeSSAndShare", &SharingBtNew::TakeSSAndShare);
}

}  // namespace game
