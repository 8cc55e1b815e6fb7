/*
 * Checks how a scene finds objects by name, path and tag, how it destroys them, and how
 * reparenting treats world placement. The tests build small hierarchies in the fixture's scene,
 * act on them, and step the engine with frames(), since a destroy request takes effect only once
 * frames run. Weak handles taken beforehand tell afterwards whether an object is gone, which the
 * raw pointers cannot.
 */
#include "CoreFixture.h"

namespace coretest {
namespace {
using eng::GameObject;

TEST_F(CoreTest, FindSeesActiveObjectsAndPathsWalkInactiveChildren) {
  GameObject* canvas = scene.createObject("Canvas");
  GameObject* title = scene.createObject("title", &canvas->transform());
  GameObject* panel = scene.createObject("panel", &title->transform());
  scene.createObject("okk", &panel->transform());
  // With title inactive, a bare "title" finds nothing, yet the path "Canvas/title/panel/okk"
  // passes through it and still resolves. "/title" fails as well, as title is not a root.
  title->setActive(false);

  struct Case {
    const char* path;
    bool found;
  } cases[] = {
      {"Canvas", true},           {"title", false},     {"Canvas/title", true}, {"Canvas/title/panel/okk", true},
      {"Canvas/missing", false}, {"/Canvas", true},     {"/title", false},      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(scene.find(c.path) != nullptr, c.found) << c.path;
}

TEST_F(CoreTest, SharedNamesResolveToTheFirstInHierarchyOrder) {
  GameObject* a = scene.createObject("A");
  GameObject* b = scene.createObject("B");
  // Created first, but it sits under the later root B.
  GameObject* late = scene.createObject("ye", &b->transform());
  GameObject* early = scene.createObject("ye", &a->transform());
  late->setTag("ui");
  early->setTag("ui");
  EXPECT_EQ(scene.find("ye"), early);
  EXPECT_EQ(scene.findWithTag("ui"), early);
  EXPECT_EQ(scene.findAllWithTag("ui"), (std::vector<GameObject*>{early, late}));
  // Inactive objects drop out of the name search, so the next match in hierarchy order takes over,
  // and countNamed() gives 1 although two objects bear the name.
  early->setActive(false);
  EXPECT_EQ(scene.find("ye"), late);
  EXPECT_EQ(scene.countNamed("ye"), 1);
}

TEST_F(CoreTest, DestroyIsDeferredToFrameEndAndTakesTheSubtree) {
  GameObject* parent = scene.createObject("p");
  GameObject* child = scene.createObject("c", &parent->transform());
  GameObject* hidden = scene.createObject("h", &child->transform());
  hidden->setActive(false);
  eng::Ref<GameObject> hp(parent), hc(child), hh(hidden);
  scene.destroy(*parent);
  EXPECT_EQ(scene.find("p"), parent) << "still findable until the frame ends";
  parent->setName("**");
  EXPECT_EQ(scene.find("p"), nullptr) << "renaming hides it from later look-ups";
  frames();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hh) << "inactive descendants go too";
  EXPECT_EQ(scene.objectCount(), 0u);
}

// Counts the objects still tagged "boss" when it is torn down.
class BossCounter : public eng::Component {
public:
  // Has to point at a live int before teardown, because onDestroy() writes through it.
  int* seen = nullptr;
  void onDestroy() override { *seen = static_cast<int>(gameObject().scene().findAllWithTag("boss").size()); }
};

TEST_F(CoreTest, ADyingObjectDoesNotCountInLookupsFromOnDestroy) {
  GameObject* boss = scene.createObject("boss");
  boss->setTag("boss");
  // Starts at -1 so that a callback that never ran cannot pass for a count of 0.
  int seen = -1;
  boss->addComponent<BossCounter>()->seen = &seen;
  scene.destroy(*boss);
  frames();
  EXPECT_EQ(seen, 0);
}

TEST_F(CoreTest, DelayedDestroyRunsOnGameTime) {
  GameObject* go = scene.createObject("x");
  eng::Ref<GameObject> ref(go);
  scene.destroy(*go, 0.5f);
  // At 60 frames a second, 29 frames make about 0.483 s, short of the 0.5 s delay; two more reach
  // about 0.517 s.
  frames(29);
  EXPECT_TRUE(ref);
  frames(2);
  EXPECT_FALSE(ref);
}

TEST_F(CoreTest, SetParentKeepsWorldPlacement) {
  GameObject* parent = scene.createObject("p");
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setLocalScale({2, 2, 2});
  parent->transform().setEulerAngles({0, 90, 0});
  GameObject* obj = scene.createObject("o");
  obj->transform().setPosition({1, 2, 3});
  // The new parent is moved, doubled and turned, so the child's local values have to change to
  // hold the world ones: its local scale becomes 0.5 for a world scale of 1.
  obj->transform().setParent(&parent->transform());
  EXPECT_TRUE(eng::approxEqual(obj->transform().position(), {1, 2, 3}) ||
              glm::length(obj->transform().position() - eng::Vec3(1, 2, 3)) < 1e-4f);
  EXPECT_NEAR(obj->transform().lossyScale().x, 1.0f, 1e-5f);
  obj->transform().setParent(nullptr);
  EXPECT_LT(glm::length(obj->transform().position() - eng::Vec3(1, 2, 3)), 1e-4f);
  EXPECT_TRUE(scene.isRoot(*obj));
}

}  // namespace
}  // namespace coretest
