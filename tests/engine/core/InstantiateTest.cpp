/*
 * Checks copying of an object tree, access to component members by name, and weak handles. One
 * Probe component carries plain fields and object references, so the tests can tell a copied value
 * from a reference redirected into the copy. Reflection reads and writes members as JSON values,
 * and JSON of the wrong type raises DataError.
 */
#include "CoreFixture.h"

#include "engine/core/Templates.h"

namespace coretest {
namespace {
using eng::GameObject;

TEST_F(CoreTest, InstantiateCopiesFieldsAndPointsInternalReferencesAtTheCopy) {
  GameObject* root = scene.createObject("tpl");
  GameObject* inner = scene.createObject("inner", &root->transform());
  GameObject* outside = scene.createObject("outside");
  Probe* p = root->addComponent<Probe>();
  p->value = 5;
  p->label = "x";
  p->other = inner;
  // One target lies inside the copied tree and one outside, so both outcomes are covered: the
  // first is redirected to the copy's own inner, the second is left alone.
  p->targets = {&inner->transform(), &outside->transform()};
  GameObject* copy = scene.instantiate(*root, {1, 2, 3}, eng::identityQuat());
  Probe* cp = copy->getComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(copy->name(), "tpl(Clone)");
  EXPECT_EQ(cp->value, 5);
  EXPECT_EQ(cp->label, "x");
  EXPECT_EQ(cp->other.get(), copy->child("inner"));
  ASSERT_EQ(cp->targets.size(), 2u);
  EXPECT_EQ(cp->targets[0].get(), &copy->child("inner")->transform());
  EXPECT_EQ(cp->targets[1].get(), &outside->transform()) << "outside references stay";
  EXPECT_LT(glm::length(copy->transform().position() - eng::Vec3(1, 2, 3)), 1e-5f);
}

TEST_F(CoreTest, ReflectionReadsWritesAndCallsByName) {
  Probe* p = scene.createObject("o")->addComponent<Probe>();
  const eng::TypeInfo& t = p->typeInfo();
  EXPECT_EQ(t.name(), "Probe");
  EXPECT_EQ(eng::TypeRegistry::find("Probe"), &t);
  eng::LoadContext ctx = eng::LoadContext::runtime();
  t.field("value")->set(*p, 12, ctx);
  EXPECT_EQ(t.field("value")->get(*p), 12);
  t.method("bump")->invoke(*p, nlohmann::json::array({3}));
  EXPECT_EQ(p->value, 15);
  EXPECT_THROW(t.method("bump")->invoke(*p, nlohmann::json::array({"three"})), eng::DataError);
  EXPECT_THROW(t.field("value")->set(*p, "x", ctx), eng::DataError);
  // A string given to an object reference is looked up by name; here it names the object that
  // holds the probe.
  t.field("other")->set(*p, "o", ctx);
  EXPECT_EQ(p->other.get(), &p->gameObject());
}

TEST_F(CoreTest, WeakHandlesEmptyAfterDestroyEvenWhenTheSlotIsReused) {
  eng::Ref<GameObject> first(scene.createObject("a"));
  scene.destroy(*first);
  frames();
  // If the new object takes over the freed storage, a handle that went by address alone would seem
  // alive again.
  GameObject* second = scene.createObject("b");
  EXPECT_FALSE(first);
  EXPECT_TRUE(eng::Ref<GameObject>(second));
}

}  // namespace
}  // namespace coretest
