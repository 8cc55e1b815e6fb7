/*
 * Runs the camera hand-overs of the shipped scene: from an event, intro or run camera to the home
 * camera vcamMain and back to the free view. Most cases start a routine or a return through
 * camChange, then step a known number of frames, 60 to the second, and look at which cameras are
 * on, where they stand and what the time scale is. drRtmc on the switcher marks a return under way
 * and keeps a second one from starting. The last cases cover zone cameras, an object that follows
 * the camera and the effect button.
 */
#include "CameraFixture.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "src/camera/camEft.h"
#include "src/camera/camFollow.h"
#include "src/camera/zoneCam.h"
#include "src/game/SceneAccess.h"

namespace cameratest {
namespace {

using game::camChange;

constexpr int kReturnFrames = 90;  // 1.5 s of real time

class ReturnHome : public CameraTest {
protected:
  const eng::Vec3 homeAt{1, 7, -3};
  eng::GameObject* follow = nullptr;

  // A shot's event camera is up: the follow camera over the marble, the home
  // camera enabled, the game slowed to 1.
  void SetUp() override {
    CameraTest::SetUp();
    // A return takes its destination from the pose stored on eventCon, so this has to be set
    // before one starts.
    ec().mainCampo = homeAt;
    ec().mainCamQu = eng::Quat(1, 0, 0, 0);
    follow = at("Cams")->child("vcamfallow");
    ASSERT_NE(follow, nullptr);
    follow->setActive(true);
    ec().vcamAct = true;
    // Differs from the normal 1.5, so the tests can tell when a return has restored the scale.
    eng::Time::setTimeScale(1);
  }
};

struct FrozenCase {
  const char* what;
  // Set after the return has begun; it must survive the hold and be replaced at its end.
  float scaleDuringReturn;
};

class ReturnHomeTimeScale : public ReturnHome, public ::testing::WithParamInterface<FrozenCase> {};

TEST_P(ReturnHomeTimeScale, HoldsHomeForOneAndAHalfRealSecondsThenRestoresTheNormalScale) {
  camChange::returnHomeUnlessReturning();
  // Even at 0 the hold must run out, which it can do on real time alone.
  eng::Time::setTimeScale(GetParam().scaleDuringReturn);
  EXPECT_EQ(switcher().drRtmc, 1);
  EXPECT_FALSE(follow->activeSelf()) << "the event camera goes";
  EXPECT_TRUE(vcam("vcamMain")->enabled());
  EXPECT_EQ(at("vcamMain")->transform().position(), homeAt);
  // No frame has run yet, so the main camera jumps home within the call and does not glide there.
  EXPECT_EQ(at("MainCamera")->transform().position(), homeAt);
  // Frame 88 of 90 is still inside the hold; the three further frames below reach 91, just past
  // it.
  frames(kReturnFrames - 2);
  EXPECT_EQ(switcher().drRtmc, 1);
  EXPECT_EQ(eng::Time::timeScale(), GetParam().scaleDuringReturn);
  frames(3);
  EXPECT_EQ(switcher().drRtmc, 0);
  EXPECT_FALSE(vcam("vcamMain")->enabled());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
  // The stored scale has to agree with the live one after the return.
  EXPECT_FLOAT_EQ(gc().tScale, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, ReturnHomeTimeScale,
                         ::testing::Values(FrozenCase{"slowed", 1}, FrozenCase{"frozen", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReturnHome, AReturnUnderWayIsNotStartedAgain) {
  camChange::returnHomeUnlessReturning();
  frames(60);
  camChange::returnHomeUnlessReturning();
  // 60 + 31 = 91 frames after the first request. Had the second one restarted the hold, it would
  // last until frame 150 and drRtmc would still be 1 here.
  frames(kReturnFrames - 60 + 1);
  EXPECT_EQ(switcher().drRtmc, 0) << "the second request must not stretch the first return";
  EXPECT_FALSE(switcher().isRoutineRunning("rtMainCam")) << "nor start a second one";
  EXPECT_FALSE(vcam("vcamMain")->enabled());
}

TEST_F(ReturnHome, TheLateReturnAfterAShotRespectsAReturnUnderWay) {
  gc().con_mode = 1;
  gc().startRoutine("vcrecam", gc().vcrecam());
  // vcrecam() makes its own return after 5 s, 300 frames. The other return starts at frame 270, so
  // at frame 301 the late one has had its turn while the first is only 31 frames old. A further 60
  // frames bring that first return to 91, past its end, with no second one left running.
  frames(5 * 60 - 30);
  camChange::returnHomeUnlessReturning();
  frames(31);
  EXPECT_FALSE(ec().vcamAct);
  EXPECT_EQ(switcher().drRtmc, 1) << "the late return found one under way and left it alone";
  frames(kReturnFrames - 30);
  EXPECT_EQ(switcher().drRtmc, 0);
  EXPECT_FALSE(switcher().isRoutineRunning("rtMainCam"));
}

TEST_F(ReturnHome, ARebuildStoppingTheReturnDoesNotBlockTheNextOne) {
  camChange::returnHomeUnlessReturning();
  // This kills the routine before it reaches its own clean-up. If drRtmc stayed at 1, later
  // requests would be taken for repeats and the view could not go home again, so the flag must be
  // back at 0 a frame later.
  switcher().stopAllRoutines();
  frames(1);
  EXPECT_EQ(switcher().drRtmc, 0);
  camChange::returnHomeUnlessReturning();
  EXPECT_TRUE(switcher().isRoutineRunning("rtMainCam"));
}

TEST_F(ReturnHome, AReturnWithoutAnEventCameraStillGoesHome) {
  // With the follow camera already off there is nothing to switch away from; the move home and the
  // normal time scale must not depend on it.
  follow->setActive(false);
  camChange::returnHomeUnlessReturning();
  frames(kReturnFrames + 1);
  EXPECT_EQ(at("MainCamera")->transform().position(), homeAt);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
}

TEST_F(CameraTest, TheStayLookCameraTakesOverTheFollowCamerasTargetUntilTheReturn) {
  eng::GameObject* marble = eng::Scene::active().createObject("probe");
  marble->transform().setPosition({3, 1, 4});
  // Leaves the follow camera in vcfallow with the marble as its target, which the stay-look camera
  // is then expected to show.
  camChange::followMarble(*marble);
  eng::GameObject* follow = at("Cams")->child("vcamfallow");
  EXPECT_TRUE(follow->activeSelf());
  EXPECT_TRUE(ec().vcamAct);
  EXPECT_FALSE(ec().fallowBall);
  EXPECT_EQ(switcher().vcfallow.get(), follow);
  EXPECT_EQ(follow->getComponent<eng::VirtualCamera>()->lookAt.get(), &marble->transform());
  frames(2);

  switcher().startRoutine("evtcTrg_stayLook", switcher().evtcTrg_stayLook());
  eng::GameObject* stayObject = at("Cams")->child("evtCam_stayLook");
  ASSERT_NE(stayObject, nullptr);
  eng::VirtualCamera* stay = stayObject->getComponent<eng::VirtualCamera>();
  EXPECT_TRUE(stay->isActiveAndEnabled());
  // The target must be carried over before the follow camera goes off, or the new view would have
  // nothing to look at.
  EXPECT_EQ(stay->lookAt.get(), &marble->transform());
  EXPECT_FALSE(follow->activeSelf());
  EXPECT_FALSE(vcam("vcamMain")->enabled());

  camChange::returnHomeUnlessReturning();
  EXPECT_FALSE(stay->isActiveAndEnabled()) << "the stay-look camera lasts only until the next return";

  // Started again while the return is still running. The frames below let that return finish
  // before rxml(0) builds a stage.
  switcher().startRoutine("evtcTrg_stayLook", switcher().evtcTrg_stayLook());
  frames(kReturnFrames + 1);
  game::Gcont::instance()->rxml(0);
  frames(1);
  EXPECT_FALSE(stay->isActiveAndEnabled()) << "a build puts the stay-look camera away";
}

TEST_F(CameraTest, TheIntroCameraShowsForFourAndAHalfSecondsAfterOne) {
  eng::GameObject* tpl = eng::Templates::find("vcamEvt");
  ASSERT_NE(tpl, nullptr);
  eng::GameObject* intro = eng::instantiate(*tpl, eng::Vec3(5, 9, -2), eng::Quat(1, 0, 0, 0));
  ASSERT_EQ(intro->tag(), "vcamEvt");
  frames(1);
  ASSERT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
  switcher().startRoutine("vcamEvt", switcher().vcamEvt());
  EXPECT_TRUE(vcam("vcamMain")->enabled());
  auto* introCam = intro->getComponent<eng::VirtualCamera>();
  // The wait of 1.5 game seconds at scale 1.5 is 60 frames, and the camera then shows for 4.5 s,
  // 270 frames. The checks straddle both edges: off at 59 and on at 61, then on at 329 and off at
  // 332, around 60 + 270 = 330.
  frames(59);
  EXPECT_FALSE(introCam->enabled()) << "1.5 game seconds at scale 1.5 are one real second";
  frames(2);
  EXPECT_TRUE(introCam->enabled());
  frames(270 - 2);
  EXPECT_TRUE(introCam->enabled());
  frames(3);
  EXPECT_FALSE(introCam->enabled());
  EXPECT_FALSE(vcam("vcamMain")->enabled());
  // The home camera is left where the intro camera stood, although it is off again.
  EXPECT_EQ(at("vcamMain")->transform().position(), eng::Vec3(5, 9, -2));
}

TEST_F(CameraTest, ASecondSwitcherRemovesItselfAndTheFirstStaysTheInstance) {
  camChange* first = camChange::instance();
  eng::GameObject* extra = eng::Scene::active().createObject("extraSwitcher");
  extra->addComponent<camChange>();
  // The extra switcher needs a frame to go; its whole object has to disappear, not just the
  // component.
  frames(1);
  EXPECT_EQ(camChange::instance(), first);
  EXPECT_EQ(at("extraSwitcher"), nullptr);
}

TEST_F(CameraTest, AReloadedSceneHasItsOwnWorkingSwitcher) {
  gametest::unloadGameScene(scene);
  // Held in the fixture's member, so TearDown unloads this second scene.
  scene = gametest::loadGameScene();
  frames(1);
  ASSERT_NE(camChange::instance(), nullptr);
  // Comparing the owners shows that the instance belongs to the new scene and is not left over
  // from the unloaded one.
  EXPECT_EQ(&camChange::instance()->gameObject(), at("Cams"));
  eng::Time::setTimeScale(1);
  camChange::returnHomeUnlessReturning();
  frames(kReturnFrames + 1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
}

TEST_F(CameraTest, TheHomeCameraKeepsTheStagesFieldOfViewForTheReturn) {
  auto* lens = at("MainCamera")->getComponent<eng::Camera>();
  lens->fieldOfView = 71;
  // One frame is enough for vcamMain to take over the lens value. This must happen before an event
  // camera changes the lens, or the return would bring back 60 instead of 71.
  frames(1);
  EXPECT_FLOAT_EQ(vcam("vcamMain")->fieldOfView, 71);
  // The return goes to this stored pose, so it is set to where the camera already stands.
  ec().mainCampo = at("MainCamera")->transform().position();
  ec().mainCamQu = at("MainCamera")->transform().rotation();
  at("Cams")->child("vcamtopview")->setActive(true);
  frames(70);
  EXPECT_FLOAT_EQ(lens->fieldOfView, 60) << "the event camera's own lens";
  camChange::returnHomeUnlessReturning();
  frames(kReturnFrames + 1);
  EXPECT_FLOAT_EQ(lens->fieldOfView, 71);
}

// The cylinder run's hand-over at the start button.
TEST_F(CameraTest, TheRunHandsTheViewToItsFollowCameraAtTheFrameEnd) {
  eng::GameObject* main = at("MainCamera");
  main->transform().setPosition({0, 4, -9});
  ASSERT_NE(vcam("vcamFollow_rr"), nullptr);
  // Switched off so that its coming on at the frame end can be seen.
  vcam("vcamFollow_rr")->setEnabled(false);
  // The routine's first part runs inside this call: vcamMain takes the main camera's pose and
  // covers the view until the follow camera comes on a frame later.
  ec().startRoutine("camChan", nlohmann::json::array());
  EXPECT_TRUE(vcam("vcamMain")->enabled());
  EXPECT_EQ(at("vcamMain")->transform().position(), eng::Vec3(0, 4, -9));
  EXPECT_FALSE(vcam("vcamFollow_rr")->enabled());
  frames(1);
  EXPECT_TRUE(vcam("vcamFollow_rr")->enabled());
}

TEST_F(CameraTest, WithoutARunCameraTheHandOverLeavesTheViewToThePad) {
  eng::destroy(at("vcamFollow_rr"));
  // Lets the destruction take effect before the routine looks for the camera.
  frames(1);
  ec().startRoutine("camChan", nlohmann::json::array());
  frames(1);
  EXPECT_FALSE(vcam("vcamMain")->enabled());
}

TEST_F(CameraTest, AZoneCameraTakesUpTheMarbleAndStaysOffBehindTheTitle) {
  eng::GameObject* tpl = eng::Templates::find("vcam_arena");
  ASSERT_NE(tpl, nullptr);
  eng::GameObject* marble = eng::Scene::active().findWithTag("marble");
  ASSERT_NE(marble, nullptr);
  // An arena's pad pans instead of steering.
  game::scene::setField(at("camTouchCon"), "camTouchCon", "rotaCon_Mode", false);
  eng::GameObject* zone = eng::instantiate(*tpl, eng::Vec3(0, 9, -14), eng::quatFromEuler({32, 40, 0}));
  auto* v = zone->getComponent<eng::VirtualCamera>();
  // Switched on by hand, so finding it off at the end shows that it was put away.
  v->setEnabled(true);
  frames(1);
  // The pitch of 32 is replaced by 90, straight down, while the heading of 40 is kept.
  const eng::Vec3 input = at("inputCamera")->transform().eulerAngles();
  EXPECT_NEAR(input.x, 90, 1e-3) << "drags stay in the horizontal plane";
  EXPECT_NEAR(input.y, 40, 1e-3) << "along this view's heading";
  EXPECT_EQ(v->follow.get(), &marble->transform());
  frames(1);
  EXPECT_EQ(v->follow.get(), &marble->transform());
  EXPECT_EQ(v->lookAt.get(), nullptr) << "outside steering the view keeps its angle";
  EXPECT_FALSE(v->enabled()) << "the title is up";
}

TEST_F(CameraTest, AnObjectFollowsTheCameraEveryGapOfRealTime) {
  eng::GameObject* obj = eng::Scene::active().createObject("follower");
  auto* f = obj->addComponent<game::camFollow>();
  f->offset = {0, 0, 3};
  f->rotaWithCam = true;
  eng::GameObject* main = at("MainCamera");
  frames(1);
  EXPECT_EQ(obj->transform().position(), main->transform().position() + eng::Vec3(0, 0, 3));
  main->transform().setPosition(main->transform().position() + eng::Vec3(1, 0, 0));
  main->transform().setRotation(eng::quatFromEuler({0, 90, 0}));
  eng::Time::setTimeScale(0);
  // The gap is about one second. After 58 frames the object still lags behind; after 61 it has
  // caught up, although game time stands still.
  frames(58);
  EXPECT_NE(obj->transform().position(), main->transform().position() + eng::Vec3(0, 0, 3));
  frames(3);
  // The offset is added along the world axes: the camera has turned by 90 degrees, yet the object
  // is still 3 further along z.
  EXPECT_EQ(obj->transform().position(), main->transform().position() + eng::Vec3(0, 0, 3));
  EXPECT_EQ(obj->transform().rotation(), main->transform().rotation());
}

TEST_F(CameraTest, TheEffectButtonTogglesTheStoredSwitchAndItsLook) {
  eng::GameObject* box = at("CanvasTop")->child("settingBox");
  box->setActive(true);
  frames(1);
  eng::GameObject* button = box->child("camEft");
  ASSERT_NE(button, nullptr);
  auto* image = button->getComponent<eng::Image>();
  auto* eft = button->getComponent<game::camEft>();
  EXPECT_FLOAT_EQ(image->color.a, 1);
  const struct {
    // 0 means the effect is on and 1 that it is off, so the first press from a fresh store gives
    // 1.
    int eftcOx;
    float alpha;
    const char* text;
  } presses[] = {{1, 0.5f, "Cam effect OFF"}, {0, 1, "Cam effect ON"}, {1, 0.5f, "Cam effect OFF"}};
  for (const auto& p : presses) {
    eft->click();
    frames(1);
    EXPECT_EQ(ec().eftcOx, p.eftcOx);
    EXPECT_FLOAT_EQ(image->color.a, p.alpha);
    EXPECT_EQ(game::scene::textOf(button->child("Image/Text")).value_or(""), p.text);
  }
  // The presses end on off, so the save must write 1, which cannot be mistaken for a missing
  // entry.
  ec().DtsaveTt();
  EXPECT_EQ(eng::playerPrefs().getInt("eftcOx"), 1);
}

}  // namespace
}  // namespace cameratest
