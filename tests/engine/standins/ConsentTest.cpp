/*
 * Runs the ad consent flow from the information request to the form's answer, and checks whether
 * ads may be requested afterwards. Each test first chooses whether consent is required, then calls
 * ask(), which runs frames until the form is up or the flow has ended without one.
 */
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/AdConsent.h"
#include "tests/engine/standins/StandInFixture.h"

namespace {

using standintest::StandInTest;

class ConsentTest : public StandInTest {
public:
  int dismissals = 0;
  std::optional<std::string> lastError;

  // The form is requested from inside the first answer, so the two steps run in order. The 0.3
  // seconds are 18 frames, enough for both.
  void ask() {
    eng::AdConsent::requestInfoUpdate([this](std::optional<std::string> error) {
      ASSERT_FALSE(error);
      eng::AdConsent::loadAndShowFormIfRequired([this](std::optional<std::string> e) {
        ++dismissals;
        lastError = std::move(e);
      });
    });
    runSeconds(0.3f);
  }
  static eng::ConsentFormOverlay* form() {
    eng::GameObject* obj = eng::find(eng::ConsentFormOverlay::kObjectName);
    return obj ? obj->getComponent<eng::ConsentFormOverlay>() : nullptr;
  }
  void TearDown() override {
    // The base fixture does not reset this setting, so it is put back for later tests.
    eng::AdConsent::setRequiredWhereAsked(true);
    StandInTest::TearDown();
  }
};

TEST_F(ConsentTest, TheFormIsAskedOnceAndItsAnswerKept) {
  eng::AdConsent::setRequiredWhereAsked(true);
  ask();
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(dismissals, 0);
  EXPECT_FALSE(eng::AdConsent::canRequestAds());
  form()->agree();
  runSeconds(0.1f);
  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(lastError);
  EXPECT_TRUE(eng::AdConsent::canRequestAds());
  EXPECT_EQ(eng::playerPrefs().getString(eng::AdConsent::kStoreKey), "granted");
  // The next start finds the answer and shows nothing.
  ask();
  EXPECT_EQ(form(), nullptr);
  // The callback runs even when no form was needed, so the count still rises.
  EXPECT_EQ(dismissals, 2);
  EXPECT_TRUE(eng::AdConsent::canRequestAds());
}

TEST_F(ConsentTest, ADeclinedFormForbidsAdRequests) {
  eng::AdConsent::setRequiredWhereAsked(true);
  ask();
  ASSERT_NE(form(), nullptr);
  form()->decline();
  // No frames run in between: declining reports the dismissal at once.
  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(eng::AdConsent::canRequestAds());
}

TEST_F(ConsentTest, WhereNoConsentIsNeededNoFormShowsAndAdsMayBeRequested) {
  eng::AdConsent::setRequiredWhereAsked(false);
  ask();
  EXPECT_EQ(form(), nullptr);
  EXPECT_EQ(dismissals, 1);
  EXPECT_TRUE(eng::AdConsent::canRequestAds());
}

}  // namespace
