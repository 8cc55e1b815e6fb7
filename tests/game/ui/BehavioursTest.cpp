/*
 * Drives the UI behaviours frame by frame: a test builds an inactive object, sets the behaviour's
 * fields, activates it, steps frames and then compares position, text, alpha or recorded calls.
 * The fields go in before activation, because activating is what starts a drift or a fade. Drift,
 * Fader and FieldButton add their own setup to the shared fixture, and tables of cases feed most
 * of the timing checks. Expected values assume 60 frames a second, so a speed of 30 units a second
 * is 0.5 a frame.
 */
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ColliderPresses.h"
#include "engine/render/Camera.h"
#include "src/ui/close.h"
#include "src/ui/fieldUiButton.h"
#include "src/ui/i18nDefKeygapBack.h"
#include "src/ui/kel_fader.h"
#include "src/ui/moveUi.h"
#include "tests/game/ui/UiGameFixture.h"

namespace uigame {
namespace {

using eng::Vec2;

// --- the panel that returns to its authored text

TEST_F(UiGameTest, PanelTextReturnsToItsAuthoredKeyWhenShownAgain) {
  eng::GameObject* go = hidden("ratemeTitle");
  go->addComponent<eng::Text>()->text = "^dyLike";
  auto* t = go->addComponent<game::I18NText>();
  t->keygap = "^dyLike";
  // After the first show defKeygap holds the label's key, and a later show writes it back into
  // keygap, whatever was assigned in between.
  auto* back = go->addComponent<game::i18nDefKeygapBack>();
  go->setActive(true);
  frames(1);
  EXPECT_EQ(back->defKeygap, "^dyLike");
  EXPECT_EQ(shown(t), "Do you like the game?");

  t->keygap = "^oops";
  // Assigning keygap does not by itself replace a valid key; updt asks for the switch, and the new
  // text needs a frame to appear.
  t->updt();
  frames(1);
  EXPECT_EQ(shown(t), "Oops!");

  // There is no updt call here: hiding and showing alone must undo ^oops, in keygap as well as in
  // the visible text.
  go->setActive(false);
  go->setActive(true);
  frames(1);
  EXPECT_EQ(t->keygap, "^dyLike");
  EXPECT_EQ(shown(t), "Do you like the game?");
}

// --- the drifting panel

class Drift : public UiGameTest {
public:
  // The y of 20 is what the end heights are chosen against: 25 lies five steps above it, 20 counts
  // as already reached and 0 as already passed.
  static constexpr Vec2 kPlaced{10, 20};
  game::moveUi* drift = nullptr;

  // Activation comes last because it starts the drift with the fields as they are then. The call
  // also replaces the drift pointer that at() reads, so once the object is destroyed, make another
  // before calling at() again.
  game::moveUi* make(bool endpo, float endposi, float x, float y) {
    eng::GameObject* go = hidden("drift");
    rectOf(go).anchoredPosition = kPlaced;
    drift = go->addComponent<game::moveUi>();
    drift->endpo = endpo;
    drift->endposi = endposi;
    drift->x = x;
    drift->y = y;
    go->setActive(true);
    return drift;
  }
  Vec2 at() const { return rectOf(&drift->gameObject()).anchoredPosition; }
};

struct SpeedCase {
  float timeScale;
  Vec2 perFrame;  // x 30, y 60 per second at 60 frames a second
};

// The scale counts twice: at scale 2, x moves 30 * 2 * 2 / 60 = 2 units a frame, and at 0.5 it
// moves 30 * 0.25 / 60 = 0.125. The end height of 1e6 is too far away to cut a run short.
TEST_F(Drift, SpeedFollowsTheSquareOfTheTimeScale) {
  const std::vector<SpeedCase> cases{{1, {0.5f, 1}}, {2, {2, 4}}, {0.5f, {0.125f, 0.25f}}, {0, {0, 0}}};
  for (const SpeedCase& c : cases) {
    eng::Time::setTimeScale(c.timeScale);
    make(true, 1e6f, 30, 60);
    // Two frames pass before the start point is read, so the step taken on activation stays out of
    // the ten that are measured.
    frames(2);
    const Vec2 from = at();
    frames(10);
    const Vec2 moved = at() - from;
    EXPECT_NEAR(moved.x, 10 * c.perFrame.x, 1e-3) << c.timeScale;
    EXPECT_NEAR(moved.y, 10 * c.perFrame.y, 1e-3) << c.timeScale;
    eng::destroy(&drift->gameObject());
    frames(1);
  }
}

struct StillCase {
  const char* name;
  bool endpo, stop;
  float endposi;
};

// The routine has to be over, not merely standing still, so both are checked. An end height equal
// to the start already counts as reached.
TEST_F(Drift, StaysWhereItIsWhenDisabledStoppedOrPastItsEnd) {
  const std::vector<StillCase> cases{{"drift off", false, false, 1e6f},
                                     {"stopped", true, true, 1e6f},
                                     {"already at its end", true, false, kPlaced.y},
                                     {"already past its end", true, false, 0}};
  for (const StillCase& c : cases) {
    eng::GameObject* go = hidden("drift");
    rectOf(go).anchoredPosition = kPlaced;
    drift = go->addComponent<game::moveUi>();
    drift->endpo = c.endpo;
    drift->stop = c.stop;
    drift->endposi = c.endposi;
    go->setActive(true);
    frames(10);
    EXPECT_EQ(at(), kPlaced) << c.name;
    EXPECT_FALSE(drift->isRoutineRunning("go")) << c.name;
    eng::destroy(go);
    frames(1);
  }
}

TEST_F(Drift, EndsOnceItReachesItsHeight) {
  make(true, 25, 0, 60);  // 1 unit a frame from 20
  // Five steps reach 25, and the other 25 frames would expose a drift that kept going. The upper
  // bound leaves room for one step past the end plus rounding.
  frames(30);
  EXPECT_GE(at().y, 25);
  EXPECT_LT(at().y, 26.01f);
  EXPECT_FALSE(drift->isRoutineRunning("go"));
}

TEST_F(Drift, ShownAgainItJumpsBackAndDriftsOnceMore) {
  make(true, 1e6f, 0, 60);
  frames(20);
  // The panel must be well away from its place before it is hidden, or the jump back would prove
  // nothing.
  ASSERT_GT(at().y, kPlaced.y + 15);
  EXPECT_EQ(drift->orpo, kPlaced);

  drift->gameObject().setActive(false);
  drift->gameObject().setActive(true);
  // Back where it was placed, plus at most the first step the drift takes at once.
  EXPECT_NEAR(at().y, kPlaced.y, 1.01f);
  const Vec2 from = at();
  frames(10);
  // A routine left over from the first show would add its own unit a frame and make this 20.
  EXPECT_NEAR(at().y - from.y, 10, 1e-3) << "one drift, not two";

  // A panel that was not moved is left alone: no drift, no jump.
  drift->endpo = false;
  drift->gameObject().setActive(false);
  drift->gameObject().setActive(true);
  // Before this last hide the panel stood 10 to 11 units above its place, so exact equality means
  // that it was put back and took no first step.
  EXPECT_EQ(at(), kPlaced);
}

// --- the fader

enum class End { Shown, Hidden, Gone };

// The alpha is not read for Gone, since the graphic went with its object.
struct Sample {
  int frame;  // since it was shown, 60 a second
  float alpha;
  End state;
};

// Samples must be in rising frame order, because the test steps by the difference between
// neighbours.
struct FadeCase {
  const char* name;
  bool txt, img, withTarget, fadeout, disact, del;
  float timeScale;
  std::vector<Sample> samples;
};
// GoogleTest prints a parameter through this function, so a failure names the case instead of
// dumping the bytes of the struct.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class Fader : public UiGameTest, public ::testing::WithParamInterface<FadeCase> {};

// Waits: 0.2 s before the fade-in, 0.05 s between steps, 0.3 s before the
// fade-out. So the fade-in steps at 0.2, 0.25, ... 0.65 and ends at 0.7 s; the
// fade-out steps at 1.0 ... 1.45 and ends at 1.5 s. Samples sit between steps.
TEST_P(Fader, FadesOnItsRealTimeScheduleAndEnds) {
  const FadeCase& c = GetParam();
  eng::Time::setTimeScale(c.timeScale);
  eng::GameObject* go = hidden("fader");
  // The casts give both branches one common base type, which the conditional operator needs.
  eng::Graphic* g = c.img ? static_cast<eng::Graphic*>(go->addComponent<eng::Image>())
                          : static_cast<eng::Graphic*>(go->addComponent<eng::Text>());
  // The graphic starts opaque, so an alpha of 0 at frame 5 shows that the fader clears it before
  // the first step.
  g->color = {1, 0.5f, 0.25f, 1};
  auto* f = go->addComponent<game::kel_fader>();
  f->txt = c.txt;
  f->img = c.img;
  if (c.withTarget) f->target = root;
  f->fadein = true;
  f->fspd = 0.05f;
  f->dlyT = 0.2f;
  f->dlyTbetween = 0.3f;
  f->fadeout = c.fadeout;
  f->disact = c.disact;
  f->del = c.del;
  // A case with del destroys the object midway; the Ref then tests false, where a raw pointer
  // would dangle.
  const eng::Ref<eng::GameObject> obj(go);
  const eng::Ref<eng::Graphic> graphic(g);
  go->setActive(true);

  int frame = 0;
  for (const Sample& s : c.samples) {
    frames(s.frame - frame);
    frame = s.frame;
    if (s.state == End::Gone) {
      EXPECT_FALSE(obj) << "frame " << s.frame;
      continue;
    }
    ASSERT_TRUE(obj) << "frame " << s.frame;
    EXPECT_EQ(obj->activeSelf(), s.state == End::Shown) << "frame " << s.frame;
    EXPECT_NEAR(graphic->color.a, s.alpha, 1e-4) << "frame " << s.frame;
    EXPECT_FLOAT_EQ(graphic->color.r, 1) << "only the alpha fades";
  }
}

// A step changes alpha by 0.1. Frame 32 is 0.533 s, after the seven steps from 0.2 to 0.5, so
// alpha is 0.7. Frame 68 is 1.133 s, three steps into the fade-out, which gives 0.7 again. At
// frame 89 alpha is 0 but the object still shows, as it hides at 1.5 s, which is frame 90.
const std::vector<Sample> kInOutHide{{5, 0, End::Shown},   {32, 0.7f, End::Shown}, {44, 1, End::Shown},
                                     {68, 0.7f, End::Shown}, {86, 0.1f, End::Shown}, {89, 0, End::Shown},
                                     {92, 0, End::Hidden}};

// With a target the graphic stays at 0 and the two waits alone count: 0.2 + 0.3 = 0.5 s, so the
// object still shows at frame 29 and is hidden by 32. With both disact and del set, the object is
// hidden and survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fader,
    ::testing::Values(
        FadeCase{"TextInThenOutThenHidden", true, false, false, true, true, false, 1, kInOutHide},
        FadeCase{"ImageInThenOutThenHidden", false, true, false, true, true, false, 1, kInOutHide},
        FadeCase{"RunsWhileTimeIsFrozen", true, false, false, true, true, false, 0, kInOutHide},
        FadeCase{"InThenOutThenDestroyed", true, false, false, true, false, true, 1,
                 {{68, 0.7f, End::Shown}, {89, 0, End::Shown}, {92, 0, End::Gone}}},
        FadeCase{"InOnlyThenHidden", true, false, false, false, true, false, 1,
                 {{32, 0.7f, End::Shown}, {41, 1, End::Shown}, {44, 1, End::Hidden}}},
        FadeCase{"InOnlyAndStays", true, false, false, false, false, false, 1,
                 {{44, 1, End::Shown}, {120, 1, End::Shown}}},
        FadeCase{"HideWinsOverDestroy", true, false, false, false, true, true, 1, {{44, 1, End::Hidden}}},
        FadeCase{"WithATargetOnlyTheWaitsRun", true, false, true, true, true, false, 1,
                 {{11, 0, End::Shown}, {29, 0, End::Shown}, {32, 0, End::Hidden}}}));

TEST_F(UiGameTest, FaderWithNothingToFadeEndsAtOnce) {
  eng::GameObject* go = hidden("fader");
  auto* f = go->addComponent<game::kel_fader>();
  f->fadein = true;
  f->disact = true;
  go->setActive(true);
  // No frame has run yet: with neither txt nor img set, the hide happens within setActive(true)
  // itself.
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(UiGameTest, FaderWithoutFadeInWaitsForACall) {
  eng::GameObject* go = hidden("fader");
  auto* t = go->addComponent<eng::Text>();
  auto* f = go->addComponent<game::kel_fader>();
  f->txt = true;
  f->fadeout = true;
  f->fspd = 0.05f;
  go->setActive(true);
  frames(60);
  EXPECT_FLOAT_EQ(t->color.a, 1);
  // The routine is started by name with an empty argument list. Ten steps of 0.05 s span about 30
  // frames, so 40 leave a margin, and the object stays active because disact was not set.
  f->startRoutine("fadeOut", nlohmann::json::array());
  frames(40);
  EXPECT_FLOAT_EQ(t->color.a, 0);
  EXPECT_TRUE(go->activeSelf());
}

// --- the close button

// The shared clip set, reduced to the clip the close button plays.
class audioCl : public eng::Component {
public:
  std::string bt2;
  static void reflect(eng::TypeBuilder<audioCl>& b) { b.field("bt2", &audioCl::bt2); }
};

TEST_F(UiGameTest, CloseHidesItsPanelWithTheRootsCloseSound) {
  // The type is registered only while its name is unknown, as an earlier run in the same process
  // may have done it.
  if (!eng::TypeRegistry::find("audioCl")) eng::TypeRegistry::get<audioCl>();
  eng::registerAudioTypes();
  // These 4410 zero bytes are 2205 mono samples of 16 bits, or 0.1 s of silence at 22050 Hz.
  std::vector<uint8_t> pcm(2 * 2205, 0);
  eng::Assets::add("uiClose", eng::AudioClip::fromPcm(1, 16, 22050, std::move(pcm)));
  eng::GameObject* top = canvas("CanvasTop");
  auto* source = top->addComponent<eng::AudioSource>();
  // The source must not start by itself, so that the one extra busy voice counted below comes from
  // disActive.
  source->playOnAwake = false;
  eng::Component* clips = top->addComponent(*eng::TypeRegistry::find("audioCl"));
  eng::LoadContext ctx = eng::LoadContext::runtime();
  clips->typeInfo().field("bt2")->set(*clips, "uiClose", ctx);

  eng::GameObject* panel = element("settingBox", top);
  auto* closeBt = element("settingsClose", panel)->addComponent<game::close>();
  eng::audio::VoicePool& voices = eng::audio::AudioSystem::instance().voices();
  const int before = voices.busyCount();
  closeBt->disActive();
  EXPECT_FALSE(closeBt->gameObject().activeSelf());
  EXPECT_TRUE(panel->activeSelf()) << "only the button's own object hides";
  EXPECT_EQ(voices.busyCount(), before + 1);
}

// --- an object in the field as a button

class FieldButton : public UiGameTest {
public:
  void SetUp() override {
    UiGameTest::SetUp();
    // The base setup has to run first, because the field is built on its scene; layout comes last,
    // when all the objects exist.
    field = std::make_unique<uitest::PressableField>(scene);
    camera = field->camera;
    log = scene.createObject("log")->addComponent<uitest::Recorder>();
    eng::GameObject* board = scene.createObject("leaderboard");
    board->addComponent<eng::BoxCollider>()->size = {2, 2, 2};
    auto* b = board->addComponent<game::fieldUiButton>();
    eng::MethodBinding call;
    // The binding holds its receiver and method as data, so a press on the board ends as an entry
    // in log->calls.
    call.target = &log->gameObject();
    call.hasTarget = true;
    call.method = "Recorder.hit";
    b->objUiEvt.calls.push_back(call);
    layout();
  }
  void TearDown() override {
    // The field goes before the base teardown, in the reverse order of SetUp, because it was built
    // on the fixture's scene.
    field.reset();
    UiGameTest::TearDown();
  }

  std::unique_ptr<uitest::PressableField> field;
  eng::Camera* camera = nullptr;
  uitest::Recorder* log = nullptr;
};

// The event belongs to the press: releasing elsewhere still gives one hit, while releasing on the
// board after a press elsewhere gives none.
TEST_F(FieldButton, PressOnItsColliderFiresItsEventOnce) {
  struct Case {
    const char* name;
    Vec2 down, up;
    std::vector<std::string> calls;
  };
  const Vec2 onIt{540, 960};
  const Vec2 away{100, 200};
  const std::vector<Case> cases{{"press and release on it", onIt, onIt, {"hit"}},
                                {"press on it, release away", onIt, away, {"hit"}},
                                {"press away, release on it", away, onIt, {}}};
  for (const Case& c : cases) {
    // One button serves all the cases, so hits from the case before must be cleared.
    log->calls.clear();
    pressAt(c.down);
    moveTo(c.up);
    releaseAt(c.up);
    EXPECT_EQ(log->calls, c.calls) << c.name;
  }
}

}  // namespace
}  // namespace uigame
