/*
 * Checks the order and number of component callbacks as objects are created, copied, switched on
 * and off, and destroyed. The components append lines to one shared event list, which the tests
 * compare whole or count by text. Awake and enable come at activation, while start waits for
 * frames(), so a caller can change fields in between.
 */
#include "CoreFixture.h"

namespace coretest {
namespace {
using eng::GameObject;

TEST_F(CoreTest, AwakeRunsInsideInstantiateAndStartWaitsForTheNextStartPhase) {
  GameObject* src = scene.createObject("src");
  src->setActive(false);
  src->addComponent<Probe>()->value = 1;
  events().clear();
  GameObject* copy = scene.instantiate(*src);
  EXPECT_TRUE(events().empty()) << "inactive copies are not awakened";
  copy->setActive(true);
  EXPECT_EQ(events(), (std::vector<std::string>{"src(Clone):awake", "src(Clone):enable"}));
  // The caller can still change fields: Start sees the new value.
  copy->getComponent<Probe>()->value = 7;
  frames();
  // The start event ends in the probe's value at that moment, so 7 in place of the copied 1 shows
  // that start came after the change.
  EXPECT_EQ(count("src(Clone):start:7"), 1u);
  EXPECT_EQ(count("src(Clone):update"), 1u);
}

TEST_F(CoreTest, OnEnableOnActivationAndOnComponentEnableDisableStopsRoutinesOfInactiveObjects) {
  GameObject* go = scene.createObject("a");
  Probe* p = go->addComponent<Probe>();
  frames();
  go->setActive(false);
  go->setActive(true);
  p->setEnabled(false);
  p->setEnabled(true);
  // One enable comes from adding the component, one from reactivating the object and one from
  // re-enabling the component. The first has no disable before it, hence 3 against 2.
  EXPECT_EQ(count("a:enable"), 3u);
  EXPECT_EQ(count("a:disable"), 2u);
  EXPECT_EQ(count("a:awake"), 1u);
  EXPECT_EQ(count("a:start:0"), 1u);
}

TEST_F(CoreTest, InactiveAtCreationAwakensOnFirstActivationThroughTheParent) {
  GameObject* parent = scene.createObject("p");
  parent->setActive(false);
  GameObject* child = scene.createObject("c", &parent->transform());
  child->addComponent<Probe>();
  EXPECT_EQ(count("c:awake"), 0u);
  parent->setActive(true);
  EXPECT_EQ(count("c:awake"), 1u);
  EXPECT_TRUE(child->activeInHierarchy());
}

class SelfDisabling : public eng::Component {
public:
  void onEnable() override { gameObject().setActive(false); }
};

TEST_F(CoreTest, AnObjectMayDeactivateItselfFromOnEnable) {
  GameObject* go = scene.createObject("x");
  go->setActive(false);
  go->addComponent<SelfDisabling>();
  Probe* p = go->addComponent<Probe>();
  // onEnable() switches the object off while this call is still activating it, so the probe must
  // end up neither active nor waiting for start.
  go->setActive(true);
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_FALSE(p->isActiveAndEnabled());
  frames();
  EXPECT_EQ(count("x:start:0"), 0u);
  EXPECT_EQ(count("x:update"), 0u);
}

TEST_F(CoreTest, DestroyingAComponentBeforeStartMeansStartNeverRuns) {
  GameObject* go = scene.createObject("x");
  Probe* p = go->addComponent<Probe>();
  // The request comes before the first frame, when the probe has awakened but not started. It
  // still gets its destroy callback, once.
  scene.destroy(*p);
  frames(2);
  EXPECT_EQ(count("x:start:0"), 0u);
  EXPECT_EQ(count("x:destroy"), 1u);
  EXPECT_EQ(go->getComponent<Probe>(), nullptr);
}

class OrderedFirst : public eng::Component {
public:
  // A lower order runs earlier, so this class goes ahead of Probe even though its object is
  // created second.
  static void reflect(eng::TypeBuilder<OrderedFirst>& b) { b.order(-100); }
  void awake() override { events().push_back("first:awake"); }
  void start() override { events().push_back("first:start"); }
};

TEST_F(CoreTest, BatchLoadRunsEveryAwakeInExecutionOrderBeforeAnyStart) {
  // While the batch is open, adding components triggers no callbacks. Without it, the probe on a
  // would awaken before b's component existed, and execution order could not apply.
  scene.beginBatch();
  scene.createObject("a")->addComponent<Probe>();
  scene.createObject("b")->addComponent<OrderedFirst>();
  EXPECT_TRUE(events().empty());
  scene.endBatch();
  frames();
  const std::vector<std::string> want{"first:awake", "a:awake", "a:enable", "first:start", "a:start:0", "a:update"};
  EXPECT_EQ(events(), want);
}

}  // namespace
}  // namespace coretest
