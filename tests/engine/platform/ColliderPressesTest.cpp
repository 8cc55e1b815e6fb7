// Presses on 3D colliders: the collider under the pointer hears the press even
// when an interface element covers the same pixel, and the release ends the
// press on the object where it began, wherever the pointer is by then.
#include "engine/platform/ColliderPresses.h"

#include <functional>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Writes down the mouse calls its object receives.
class PressProbe : public eng::Component {
public:
  std::vector<std::string> calls;
  void onMouseDown() override { calls.push_back("down"); }
  void onMouseUp() override { calls.push_back("up"); }
};

// A 1080 x 1920 screen, a perspective main camera at z = -10 looking at the
// origin, a box "target" at the origin and a box "other" to its right, and a
// button covering the target's pixel.
class ColliderPressTest : public uitest::UiTest {
public:
  // Clear of the button, which is 400 high around y = 960 and so ends at 760, and of both boxes.
  static constexpr Vec2 kAway{540, 200};

  void SetUp() override {
    UiTest::SetUp();
    field = std::make_unique<uitest::PressableField>(scene);
    camera = field->camera;
    target = box("target", {0, 0, 0});
    other = box("other", {3, 0, 0});
    // The recorder sits on an object of its own, so the button's calls stay apart from those of
    // the colliders and survive when the target is deactivated or destroyed.
    log = scene.createObject("log")->addComponent<uitest::Recorder>();
    button("cover", canvas("Canvas"), {.size = {400, 400}}, log->gameObject());
    // Runs after the button is made, so that it has its place on screen before the first press.
    layout();
  }
  void TearDown() override {
    // The field was built on the scene, so it goes before the base class tears its part down.
    field.reset();
    UiTest::TearDown();
  }

  PressProbe* box(const std::string& name, Vec3 at) {
    eng::GameObject* go = scene.createObject(name);
    go->transform().setPosition(at);
    go->addComponent<eng::BoxCollider>()->size = {2, 2, 2};
    return go->addComponent<PressProbe>();
  }
  // Worked out from the current camera and position on each call, so it follows an object that a
  // test has moved.
  Vec2 pixelOf(const PressProbe* p) const {
    const Vec3 s = camera->worldToScreenPoint(p->transform().position());
    return {s.x, s.y};
  }

  std::unique_ptr<uitest::PressableField> field;
  eng::Camera* camera = nullptr;
  PressProbe* target = nullptr;
  PressProbe* other = nullptr;
  uitest::Recorder* log = nullptr;
};

enum class Spot { Target, Other, Away };

struct PressCase {
  const char* name;
  Spot down, up;
  // Runs once the pointer is at the release point but before the release itself; null when nothing
  // happens in between.
  std::function<void(ColliderPressTest&)> betweenPressAndRelease;
  // The calls expected on each side, in order.
  std::vector<std::string> target, other, button;
};
// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressRules : public ColliderPressTest, public ::testing::WithParamInterface<PressCase> {
public:
  Vec2 at(Spot s) const { return s == Spot::Target ? pixelOf(target) : s == Spot::Other ? pixelOf(other) : kAway; }
};

TEST_P(PressRules, ReachTheColliderAndTheElement) {
  const PressCase& c = GetParam();
  // The cases rely on the button and the target sharing the middle of the 1080 x 1920 screen. If
  // the layout moved, they could pass without testing the overlap.
  ASSERT_EQ(pixelOf(target), Vec2(540, 960)) << "the button must cover the target's pixel";
  pressAt(at(c.down));
  moveTo(at(c.up));
  if (c.betweenPressAndRelease) c.betweenPressAndRelease(*this);
  releaseAt(at(c.up));
  EXPECT_EQ(target->calls, c.target);
  EXPECT_EQ(other->calls, c.other);
  EXPECT_EQ(log->calls, c.button);
}

const std::vector<std::string> kDownUp{"down", "up"};
const std::vector<std::string> kNone{};

// The collider's release follows the object that was pressed, while the button reports a hit only
// if the pointer is also released on it. Dragging from the target to the other box therefore gives
// down and up on the target, nothing on the other box and no hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressRules,
    ::testing::Values(
        PressCase{"BehindAButtonBothHearIt", Spot::Target, Spot::Target, nullptr, kDownUp, kNone, {"hit"}},
        PressCase{"ReleaseOutsideEndsThePressOnTheCollider", Spot::Target, Spot::Away, nullptr, kDownUp, kNone,
                  kNone},
        PressCase{"ReleaseOnAnotherColliderStillEndsWhereItBegan", Spot::Target, Spot::Other, nullptr, kDownUp,
                  kNone, kNone},
        PressCase{"PressBesideReleaseOnTheCollider", Spot::Away, Spot::Target, nullptr, kNone, kNone, kNone},
        PressCase{"PressOnTheUncoveredCollider", Spot::Other, Spot::Other, nullptr, kNone, kDownUp, kNone},
        PressCase{"DeactivatedBeforeReleaseHearsNoRelease", Spot::Target, Spot::Target,
                  [](ColliderPressTest& t) { t.target->gameObject().setActive(false); }, {"down"}, kNone, {"hit"}},
        PressCase{"DisabledBeforeReleaseHearsNoRelease", Spot::Target, Spot::Target,
                  [](ColliderPressTest& t) { t.target->setEnabled(false); }, {"down"}, kNone, {"hit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderPressTest, NoMainCameraMeansNoColliderPress) {
  // Only the tag changes. The camera itself stays, so pixelOf still works, and the button must
  // still hear its click.
  camera->gameObject().setTag("Untagged");
  pressAt(pixelOf(target));
  releaseAt(pixelOf(target));
  EXPECT_TRUE(target->calls.empty());
  EXPECT_EQ(log->calls, std::vector<std::string>{"hit"});
}

TEST_F(ColliderPressTest, ObjectDestroyedDuringThePressIsForgotten) {
  pressAt(pixelOf(target));
  scene.destroy(target->gameObject());
  // The target is gone from here on and its pointer must not be used, so the checks below look
  // only at the other box.
  scene.processDestroys();
  // Ends a press whose object no longer exists; it must not be handed to another collider.
  releaseAt(kAway);
  EXPECT_TRUE(other->calls.empty());
  // A full press afterwards shows that nothing of the broken one was left behind.
  pressAt(pixelOf(other));
  releaseAt(pixelOf(other));
  EXPECT_EQ(other->calls, kDownUp);
}

// The script driver's `click` presses at the collider's centre on screen.
TEST_F(ColliderPressTest, ClickLocatesTheColliderOnScreen) {
  std::string why;
  const auto p = eng::PointerRouting::locate(other->gameObject(), why);
  ASSERT_TRUE(p.has_value()) << why;
  EXPECT_NEAR(p->x, pixelOf(other).x, 0.5f);
  EXPECT_NEAR(p->y, pixelOf(other).y, 0.5f);

  // Behind the camera, which stands at z = -10 and looks towards +z.
  other->transform().setPosition({0, 0, -20});
  EXPECT_FALSE(eng::PointerRouting::locate(other->gameObject(), why).has_value());
  EXPECT_EQ(why, "it is not on screen");

  // The box is still behind the camera, so the reason given shows that a disabled collider is
  // reported ahead of the position on screen.
  other->getComponent<eng::BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(eng::PointerRouting::locate(other->gameObject(), why).has_value());
  EXPECT_EQ(why, "its collider is disabled");
}

}  // namespace
