#pragma once
// The advertising service's user-consent form, as a local stand-in: an
// information update, a form shown only while no answer is stored, and
// whether ads may be requested. The answer is kept in the settings store, so
// the form is asked once per data folder.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Reflection.h"

namespace eng {

class AdConsent {
public:
  static constexpr const char* kStoreKey = "adConsentAnswer";
  using Done = std::function<void(std::optional<std::string> error)>;

  // Where no consent is needed (runs without a window) the form never shows.
  static void setRequiredWhereAsked(bool required);
  static void requestInfoUpdate(Done done);
  // Shows the form when the update said one is required and no answer is
  // stored; `dismissed` follows the player's answer (at once without a form).
  static void loadAndShowFormIfRequired(Done dismissed);
  static bool canRequestAds();
  static bool formRequired();
};

// The form on screen: "consentForm" with "agree" and "decline".
class ConsentFormOverlay final : public Component {
public:
  static constexpr const char* kObjectName = "consentForm";
  void agree();
  void decline();
  static void reflect(TypeBuilder<ConsentFormOverlay>& b);

private:
  friend class AdConsent;
  void answer(const char* value);
  AdConsent::Done dismissed_;
};

}  // namespace eng
