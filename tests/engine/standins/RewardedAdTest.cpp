#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/AdVideoOverlay.h"
#include "engine/platform/RewardedAds.h"
#include "tests/engine/standins/StandInFixture.h"

namespace {

using standintest::StandInTest;

// Loads one ad and records every event it reports, in order.
struct Viewer {
  std::shared_ptr<eng::RewardedAd> ad;
  std::optional<std::string> loadError;
  // Tells "no answer yet" from "answered without an ad", which both leave the pointer empty.
  bool answered = false;
  std::vector<std::string> events;

  // The callbacks capture this Viewer, so it must stay in place and alive while the ad can still
  // report.
  void load() {
    eng::RewardedAd::load("unit-1", [this](std::shared_ptr<eng::RewardedAd> loaded, std::optional<std::string> error) {
      answered = true;
      loadError = std::move(error);
      ad = std::move(loaded);
      if (!ad) return;
      ad->onOpened = [this] { events.push_back("opened"); };
      ad->onClosed = [this] { events.push_back("closed"); };
      ad->onFailedToOpen = [this](const std::string&) { events.push_back("failed"); };
    });
  }
  // Needs a loaded ad; the pointer is not checked here.
  void show() {
    ad->show([this](const eng::AdReward&) { events.push_back("earned"); });
  }
};

// Null means that no video is on screen.
eng::AdVideoOverlay* video() {
  eng::GameObject* obj = eng::find(eng::AdVideoOverlay::kObjectName);
  return obj ? obj->getComponent<eng::AdVideoOverlay>() : nullptr;
}

TEST_F(StandInTest, LoadAnswersLaterOnTheMainThread) {
  Viewer v;
  v.load();
  // Checked before a frame has run: load() must not answer from within the call itself.
  EXPECT_FALSE(v.answered);
  runSeconds(0.5f);
  ASSERT_TRUE(v.answered);
  ASSERT_TRUE(v.ad);
  EXPECT_TRUE(v.ad->canShowAd());
  EXPECT_NE(v.ad->responseInfo().find("unit-1"), std::string::npos);
}

TEST_F(StandInTest, FailingLoadsAnswerWithAnErrorAndNoAd) {
  eng::RewardedAdStandIn::settings().failLoad = true;
  Viewer v;
  v.load();
  runSeconds(0.5f);
  ASSERT_TRUE(v.answered);
  EXPECT_FALSE(v.ad);
  ASSERT_TRUE(v.loadError);
  EXPECT_NE(v.loadError->find("unit-1"), std::string::npos);
}

// Each way a video can go, with the events it must report and nothing else.
struct VideoCase {
  const char* name;
  bool failShow;
  bool closeEarly;
  float closeAfter;  // the viewer presses close after this long; < 0 never
  std::vector<std::string> events;
};

class VideoRuns : public StandInTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoRuns, ReportTheirEventsOnce) {
  const VideoCase& c = GetParam();
  eng::RewardedAdStandIn::settings().failShow = c.failShow;
  eng::RewardedAdStandIn::settings().closeEarly = c.closeEarly;
  Viewer v;
  v.load();
  runSeconds(0.5f);
  ASSERT_TRUE(v.ad);
  v.show();
  // The ad counts as used as soon as show() is called, before the video has run a frame.
  EXPECT_FALSE(v.ad->canShowAd());
  if (c.closeAfter >= 0) {
    runSeconds(c.closeAfter);
    ASSERT_NE(video(), nullptr);
    video()->close();
    video()->close();  // a second press on a closing video changes nothing
  }
  // Five more seconds let the runs without a press end by themselves, and give a repeated event
  // time to appear.
  runSeconds(5);
  EXPECT_EQ(v.events, c.events);
  EXPECT_EQ(eng::find(eng::AdVideoOverlay::kObjectName), nullptr);
  EXPECT_FALSE(v.ad->canShowAd());
}

// The two runs closed by the viewer differ only in time: after 3.2 seconds the reward has been
// earned, after 1 second it has not. A video that is broken off reports the failure alone, with no
// opened or closed event.
INSTANTIATE_TEST_SUITE_P(
    StandIn, VideoRuns,
    ::testing::Values(VideoCase{"watchedToTheEnd", false, false, 3.2f, {"opened", "earned", "closed"}},
                      VideoCase{"closedByTheViewerEarly", false, false, 1.0f, {"opened", "closed"}},
                      VideoCase{"closedEarlyByTheStandIn", false, true, -1, {"opened", "closed"}},
                      VideoCase{"brokenOffWhilePlaying", true, false, -1, {"failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInTest, AnAdShownOnceCannotBeShownAgain) {
  Viewer v;
  v.load();
  runSeconds(0.5f);
  v.show();
  runSeconds(0.2f);
  v.show();
  // The second show() is refused through the failure handler, without waiting for a frame.
  EXPECT_EQ(v.events, (std::vector<std::string>{"opened", "failed"}));
}

TEST_F(StandInTest, AHandlerMayDestroyItsOwnAdWhileClosing) {
  Viewer v;
  v.load();
  runSeconds(0.5f);
  // This handler replaces the Viewer's own and gives up the Viewer's share of the ad while that ad
  // is still calling it. close() therefore has to get through without relying on the Viewer to
  // keep the ad alive.
  v.ad->onClosed = [&v] {
    v.events.push_back("closed");
    v.ad->destroy();
    v.ad.reset();
  };
  v.show();
  runSeconds(0.5f);
  video()->close();
  EXPECT_EQ(v.events, (std::vector<std::string>{"opened", "closed"}));
}

TEST(RewardedAdStandInOptions, ParseTheKnownWordsAndNameAnUnknownOne) {
  // Separate objects are parsed into, so the shared settings stay as they are.
  eng::RewardedAdStandIn s;
  std::string error;
  EXPECT_TRUE(s.parse("fail-load,close-early", error));
  EXPECT_TRUE(s.failLoad);
  EXPECT_TRUE(s.closeEarly);
  EXPECT_FALSE(s.failShow);
  eng::RewardedAdStandIn t;
  EXPECT_FALSE(t.parse("fail-show,explode", error));
  // The message quotes the word that was not known.
  EXPECT_NE(error.find("'explode'"), std::string::npos);
}

}  // namespace
