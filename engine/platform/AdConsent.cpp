/*
 * Stands in for an ad-consent service: an information update that answers after a short delay,
 * then a form that is built only while no answer is stored. The two flags live in one state shared
 * by the static methods, while the answer lives in the player preferences. The update's callback
 * must have run before the form is asked for, or the request ends in an error passed to its
 * callback.
 */
#include "engine/platform/AdConsent.h"

#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/internal/OverlayPanel.h"

namespace eng {
namespace {
constexpr const char* kGranted = "granted";
constexpr const char* kDenied = "denied";
constexpr float kAnswerSeconds = 0.1f;

struct ConsentState {
  bool requiredWhereAsked = true;
  bool infoUpdated = false;
};
ConsentState& consentState() {
  static ConsentState s;
  return s;
}

std::string storedAnswer() { return playerPrefs().getString(AdConsent::kStoreKey); }
}  // namespace

void AdConsent::setRequiredWhereAsked(bool required) { consentState().requiredWhereAsked = required; }

void AdConsent::requestInfoUpdate(Done done) {
  MainThreadQueue::post(kAnswerSeconds, [done = std::move(done)] {
    consentState().infoUpdated = true;
    done(std::nullopt);
  });
}

// Any stored answer ends the asking, a refusal as much as a consent, since both are non-empty
// strings.
bool AdConsent::formRequired() {
  return consentState().infoUpdated && consentState().requiredWhereAsked && storedAnswer().empty();
}

// Where consent is not required, a stored refusal changes nothing; where it is, a missing answer
// counts as no.
bool AdConsent::canRequestAds() { return !consentState().requiredWhereAsked || storedAnswer() == kGranted; }

void AdConsent::loadAndShowFormIfRequired(Done dismissed) {
  if (!consentState().infoUpdated) {
    dismissed(std::string("consent information was not updated before the form was asked for"));
    return;
  }
  if (!formRequired()) {
    dismissed(std::nullopt);
    return;
  }
  GameObject* root = overlay::makePanel(ConsentFormOverlay::kObjectName);
  auto* form = root->addComponent<ConsentFormOverlay>();
  form->dismissed_ = std::move(dismissed);
  overlay::addLabel(*root, "question", "May we show you ads and measure them?", {0, 200}, 52);
  overlay::addButton(*root, "agree", "Agree", {-220, -100}, *root, "ConsentFormOverlay.agree");
  overlay::addButton(*root, "decline", "Decline", {220, -100}, *root, "ConsentFormOverlay.decline");
}

void ConsentFormOverlay::agree() { answer(kGranted); }
void ConsentFormOverlay::decline() { answer(kDenied); }

void ConsentFormOverlay::answer(const char* value) {
  if (!dismissed_) return;
  playerPrefs().setString(AdConsent::kStoreKey, value);
  // The callback leaves the component before the object is destroyed, and runs last, so it finds
  // the answer already stored. Clearing the member makes a second press return at the top, because
  // a moved-from std::function is not certain to be empty.
  auto done = std::move(dismissed_);
  dismissed_ = nullptr;
  Scene::active().destroy(gameObject());
  done(std::nullopt);
}

void ConsentFormOverlay::reflect(TypeBuilder<ConsentFormOverlay>& b) {
  b.method("agree", &ConsentFormOverlay::agree).method("decline", &ConsentFormOverlay::decline);
}

}  // namespace eng
