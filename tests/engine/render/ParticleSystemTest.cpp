// CPU particles: emission amounts and caps, the play / stop life cycle with
// children, repeatable streams, and what the renderer is handed.
#include <optional>

#include "RenderSceneTest.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace {

using eng::ParticleSystem;

// Systems from make() share a 1 s lifetime, a rate of 10 per second and seed 7, so the counts the
// tests expect follow from those numbers: half a second gives 5 particles, and a looping system
// levels off near 10.
class ParticleSystemTest : public render_test::RenderSceneTest {
protected:
  // play starts the system by itself, without its children. Tests may still set fields after
  // make() returns, because nothing is simulated until run() or frames() is called.
  ParticleSystem* make(const std::string& name, bool play = false) {
    // Built inactive so playOnAwake is off before the system is enabled.
    eng::GameObject* go = scene.createObject(name);
    go->setActive(false);
    auto* p = go->addComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->startLifetime = 1.0f;
    p->rateOverTime = 10.0f;
    // A fixed non-zero seed makes the stream repeatable; the clone test sets 0 to ask for an
    // unseeded one.
    p->seed = 7;
    go->setActive(true);
    if (play) p->play(false);
    return p;
  }
  static void run(ParticleSystem& p, float seconds, float dt = 0.02f) {
    // The 1e-4 slack stops rounding in the summed t from adding a step: 0.5 s at 0.02 s gives 25
    // steps, even if t ends a hair below 0.5.
    for (float t = 0; t < seconds - 1e-4f; t += dt) p.simulate(dt);
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheCap) {
  ParticleSystem* p = make("p", true);
  // Longer than the 3 s simulated here, so no particle dies and the count is purely what was
  // emitted.
  p->startLifetime = 10.0f;
  p->burstCount = 5;
  run(*p, 1.0f);
  // A burst of 5 plus 10 per second for 1 s, give or take one for where the step boundaries fall.
  EXPECT_NEAR(p->particleCount(), 15, 1);
  p->maxParticles = 20;
  // Another 20 would bring the total to about 35, so the cap of 20 has to hold them back.
  run(*p, 2.0f);
  EXPECT_EQ(p->particleCount(), 20);
}

TEST_F(ParticleSystemTest, EmissionOffEmitsNothingAndLetsParticlesDie) {
  ParticleSystem* p = make("p", true);
  run(*p, 0.5f);
  ASSERT_GT(p->particleCount(), 0);
  p->emissionEnabled = false;
  // Longer than the 1 s lifetime, so even a particle born in the last step before the switch is
  // gone.
  run(*p, 1.1f);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->isPlaying());  // still looping, just silent
}

TEST_F(ParticleSystemTest, NonLoopingStopsPlayingOnceItsLastParticleDies) {
  ParticleSystem* p = make("p", true);
  p->loop = false;
  p->duration = 1.0f;
  // 51 steps, one past the duration: emission is over, but particles born during the last second
  // are still alive.
  run(*p, 1.02f);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_FALSE(p->isEmitting());
  const int left = p->particleCount();
  // At about 1.5 s the particles from the first half second have outlived their 1 s, while the
  // later ones remain.
  run(*p, 0.5f);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_LT(p->particleCount(), left);
  // At about 2.1 s even a particle born at the very end of the duration is dead, and that is what
  // ends playing.
  run(*p, 0.6f);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
  p->play(false);
  EXPECT_TRUE(p->isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenWhenAsked) {
  ParticleSystem* parent = make("parent");
  ParticleSystem* child = make("child");
  child->transform().setParent(&parent->transform());
  ParticleSystem* grandchild = make("grandchild");
  grandchild->transform().setParent(&child->transform());
  // An inactive descendant is still reached by play() on the parent, as the isPlaying() check on
  // it below shows.
  grandchild->gameObject().setActive(false);

  // false limits the call to this system. The argument defaults to including children, for stop()
  // as well as play().
  parent->play(false);
  EXPECT_FALSE(child->isPlaying());
  parent->play();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  parent->stop(false);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  parent->stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishUnlessCleared) {
  ParticleSystem* p = make("p", true);
  run(*p, 0.5f);
  const int n = p->particleCount();
  ASSERT_EQ(n, 5);
  p->stop();
  // At 0.6 s the oldest particle has lived about 0.5 s of its 1 s, so the count can change only if
  // stop() clears or emission goes on.
  run(*p, 0.1f);
  EXPECT_EQ(p->particleCount(), n);  // none added, none old enough to go
  // The first argument includes children, the second removes live particles at once.
  p->stop(true, true);
  EXPECT_EQ(p->particleCount(), 0);
  p->play(false);
  run(*p, 0.5f);
  p->stop();
  run(*p, 1.1f);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StreamsRepeatForTheSameSeedAndPlay) {
  // Sets the shape and advances half a second, so two results compare fairly only if both systems
  // start out empty.
  const auto positions = [](ParticleSystem& p) {
    p.shape = eng::ParticleShape::Sphere;
    run(p, 0.5f);
    return p.toBatch().positions;
  };
  ParticleSystem* a = make("a", true);
  ParticleSystem* b = make("b", true);
  const auto first = positions(*a);
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(positions(*b), first);
  // A second play draws a new stream, a different seed another one.
  a->stop(false, true);
  // The clear just before leaves only particles of the second play in the list, so a difference
  // comes from the stream and not from leftovers.
  a->play(false);
  EXPECT_NE(positions(*a), first);
  ParticleSystem* c = make("c");
  c->seed = 8;
  c->play(false);
  EXPECT_NE(positions(*c), first);
}

TEST_F(ParticleSystemTest, UnseededClonesSideBySideDiffer) {
  ParticleSystem* a = make("spark");
  ParticleSystem* b = make("spark");
  // Zero asks for an unseeded stream, and the equal names make sure the name alone is not what
  // tells the two apart.
  a->seed = b->seed = 0;
  b->transform().setPosition({3, 0, 0});
  a->play(false);
  b->play(false);
  run(*a, 0.5f);
  run(*b, 0.5f);
  const auto pa = a->toBatch().positions, pb = b->toBatch().positions;
  ASSERT_EQ(pa.size(), pb.size());
  // Adding the 3 units between the two systems cancels their placement, so what still differs
  // comes from their streams.
  EXPECT_NE(pa[0] + glm::vec3(3, 0, 0), pb[0]);
}

TEST_F(ParticleSystemTest, BatchCarriesSizeMultiplierFadeAndWorldPlacement) {
  ParticleSystem* p = make("p", true);
  p->transform().setPosition({100, 0, 0});
  p->startSize = 0.5f;
  p->startSizeMultiplier = 4.0f;
  // No speed here and no radius below pin each particle to the emitter, so its position must be
  // the transform's own.
  p->startSpeed = 0.0f;
  p->shapeRadius = 0.0f;
  p->startColor = {1, 0, 0, 1};
  run(*p, 0.5f);
  const eng::ParticleBatch b = p->toBatch();
  ASSERT_EQ(b.positions.size(), 5u);
  for (std::size_t i = 0; i < b.positions.size(); ++i) {
    // Start size 0.5 times the multiplier 4.
    EXPECT_EQ(b.sizes[i], 2.0f);
    EXPECT_NEAR(glm::distance(b.positions[i], glm::vec3(100, 0, 0)), 0, 1e-4);
  }
  // Oldest first, so alpha rises along the list as life runs out for the early ones.
  EXPECT_LT(b.colors.front().w, b.colors.back().w);
  EXPECT_GT(b.colors.back().w, 0.9f);
  // Fading lowers alpha and leaves red at full.
  EXPECT_EQ(b.colors.front().x, 1.0f);
}

// Debris takes the material of what broke; a glowing block must not turn into
// dark debris just because particles are not lit.
TEST_F(ParticleSystemTest, BatchColourIsTheMaterialsColourWithALitSurfacesGlow) {
  struct Case {
    const char* name;
    eng::ShaderKind shader;
    eng::Color color;
    std::optional<eng::Color> emission;
    glm::vec4 shown;
  };
  // A lit surface adds its emission per channel and keeps its own alpha: 0.2 + 0.7 = 0.9 with
  // alpha 0.5 in the second case. The third would reach 1.3 in red and stops at 1. An unlit one
  // ignores emission.
  const Case cases[] = {
      {"lit without glow", eng::ShaderKind::Lit, {0.2f, 0.4f, 0.6f, 1}, std::nullopt, {0.2f, 0.4f, 0.6f, 1}},
      {"lit with glow", eng::ShaderKind::Lit, {0.2f, 0.1f, 0.3f, 0.5f}, eng::Color{0.7f, 0.5f, 0.1f, 1}, {0.9f, 0.6f, 0.4f, 0.5f}},
      {"glow past white is capped", eng::ShaderKind::Lit, {0.8f, 0.8f, 0.8f, 1}, eng::Color{0.5f, 0.1f, 0, 1}, {1, 0.9f, 0.8f, 1}},
      {"unlit keeps its colour", eng::ShaderKind::Unlit, {1, 0.9f, 0.6f, 1}, eng::Color{1, 0.8f, 0.4f, 1}, {1, 0.9f, 0.6f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Material m(c.shader);
    m.setColor(c.color);
    if (c.emission) m.setColor("_EmissionColor", *c.emission);
    ParticleSystem* p = make(c.name, true);
    // With fading on, alpha would drop with age and no longer match the material's.
    p->fadeOut = false;
    p->material = eng::Ref<eng::Material>(&m);
    run(*p, 0.2f);
    const eng::ParticleBatch b = p->toBatch();
    ASSERT_FALSE(b.colors.empty());
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(b.colors.front()[k], c.shown[k], 1e-5) << "channel " << k;
    // m dies at the end of this pass while the system lives on in the scene, so the reference is
    // dropped first.
    p->material = {};
  }
}

TEST_F(ParticleSystemTest, GravityPullsWorldParticlesDown) {
  ParticleSystem* p = make("p", true);
  p->simulationSpace = eng::SimulationSpace::World;
  p->startSpeed = 0.0f;
  p->shapeRadius = 0.0f;
  p->gravityModifier = 1.0f;
  // Turned over, the emitter's own down is world up, so gravity applied in its frame would give a
  // positive y.
  p->transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));  // upside down
  run(*p, 0.5f);
  const eng::ParticleBatch b = p->toBatch();
  ASSERT_FALSE(b.positions.empty());
  // The oldest has fallen for about 0.4 s: 0.5 g t^2 is about 0.8.
  EXPECT_NEAR(b.positions.front().y, -0.78f, 0.1f);
}

TEST_F(ParticleSystemTest, FramesDriveItAndTimeScaleZeroFreezesIt) {
  ParticleSystem* p = make("p", true);
  // 30 frames of 1/60 s are half a second, so about 5 particles.
  frames(30);
  const int n = p->particleCount();
  EXPECT_NEAR(n, 5, 1);
  // The scale is global; the fixture's SetUp resets the clock for the next test.
  eng::Time::setTimeScale(0);
  frames(30);
  EXPECT_EQ(p->particleCount(), n);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAndDeactivationClears) {
  // Built without make(), which would turn playOnAwake off.
  eng::GameObject* go = scene.createObject("fx");
  go->setActive(false);
  auto* p = go->addComponent<ParticleSystem>();
  EXPECT_FALSE(p->isPlaying());
  go->setActive(true);
  EXPECT_TRUE(p->isPlaying());
  frames(10);
  ASSERT_GT(p->particleCount(), 0);
  go->setActive(false);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, WildCountsFromDataAreBounded) {
  ParticleSystem* p = make("p", true);
  p->maxParticles = 1 << 30;
  // A single 1 s step asks for 1e12 particles, more than an int can count, and the cap of 1 << 30
  // is no help, so the system needs a limit of its own.
  p->rateOverTime = 1e12f;
  p->simulate(1.0f);
  EXPECT_LE(p->particleCount(), 100000);
  p->emit(-5);
  EXPECT_LE(p->particleCount(), 100000);
}

}  // namespace
