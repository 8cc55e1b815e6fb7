/*
 * Runs particles on the CPU and turns them into batches for drawing. play resets the clock, the
 * emission state and the random stream; each update then calls simulate, which moves and expires
 * the live particles, emits new ones through spawn, and advances the cycle. toBatch only reads the
 * result, computing colour and size from each particle's age. Stopping ends emission alone, since
 * simulate keeps ageing particles whether or not the system is playing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/internal/EnabledComponents.h"
#include "engine/core/EnumNames.h"

namespace eng {
namespace {

using Systems = detail::EnabledComponents<ParticleSystem>;

constexpr detail::EnumName<ParticleShape> kShapeNames[] = {{ParticleShape::Sphere, "Sphere"},
                                                           {ParticleShape::Cone, "Cone"}};
constexpr detail::EnumName<SimulationSpace> kSpaceNames[] = {{SimulationSpace::Local, "Local"},
                                                             {SimulationSpace::World, "World"}};

constexpr float kGravity = 9.81f;
// A wild rate or count from data must not stall the frame building particles.
constexpr int kParticleLimit = 100000;

std::uint64_t fnv(const void* data, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
  for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  return h;
}

// Without a seed of its own a system seeds from its name and where it plays, so
// clones side by side differ while runs repeat exactly.
std::uint64_t autoSeed(const GameObject& go) {
  const Vec3 p = go.transform().position();
  return fnv(&p, sizeof p, fnv(go.name().data(), go.name().size()));
}

// Particles are not lit. A lit surface's glow is much of what it shows (a dark
// block with a bright emission reads as bright), so debris tinted from one
// takes its colour plus its glow; unlit materials are drawn as their colour.
Vec4 tintOf(const Material* m) {
  if (!m) return Vec4(1);
  Vec4 tint = m->color().vec();
  // Each channel of the sum is capped at 1, so 0.5 with a glow of 0.8 gives 1, and alpha comes
  // from the base colour alone.
  if (m->shader() == ShaderKind::Lit && m->hasProperty("_EmissionColor"))
    tint = Vec4(glm::min(Vec3(tint) + Vec3(m->getColor("_EmissionColor").vec()), Vec3(1)), tint.w);
  return tint;
}

}  // namespace

Json Codec<ParticleShape>::toJson(ParticleShape s) { return detail::enumToJson<ParticleShape>(s, kShapeNames); }
void Codec<ParticleShape>::fromJson(ParticleShape& s, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<ParticleShape>(s, j, ctx, kShapeNames, false);
}
Json Codec<SimulationSpace>::toJson(SimulationSpace s) { return detail::enumToJson<SimulationSpace>(s, kSpaceNames); }
void Codec<SimulationSpace>::fromJson(SimulationSpace& s, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<SimulationSpace>(s, j, ctx, kSpaceNames, false);
}

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().getComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::play(bool withChildren) {
  for (ParticleSystem* p : family(withChildren)) {
    // A system still emitting is left undisturbed. A one-shot past its duration restarts even
    // while its last particles live, and those particles are kept.
    if (p->playing_ && p->isEmitting()) continue;
    p->playing_ = true;
    p->time_ = 0.0f;
    p->emitDebt_ = 0.0f;
    p->burstDone_ = false;
    // Play number n starts the stream at the seed plus n times the constant, wrapping in 64 bits.
    // Successive plays therefore differ, yet the nth play is the same in every run with the same
    // seed.
    p->rng_ = (p->seed ? p->seed : autoSeed(p->gameObject())) + 0x9E3779B97F4A7C15ull * ++p->plays_;
  }
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
  for (ParticleSystem* p : family(withChildren)) {
    p->playing_ = false;
    if (clearParticles) p->particles_.clear();
  }
}

void ParticleSystem::clear(bool withChildren) {
  for (ParticleSystem* p : family(withChildren)) p->particles_.clear();
}

bool ParticleSystem::isEmitting() const { return playing_ && (loop || time_ < duration); }

float ParticleSystem::random01() {
  // PCG-style step: the system's own stream, so particles never shift the game's draws.
  rng_ = rng_ * 6364136223846793005ull + 1442695040888963407ull;
  const auto x = static_cast<std::uint32_t>(((rng_ >> 18u) ^ rng_) >> 27u);
  const auto rot = static_cast<std::uint32_t>(rng_ >> 59u);
  // The mask turns a shift by 32, undefined for a 32-bit value, into a shift by 0 when rot is 0.
  const std::uint32_t r = (x >> rot) | (x << ((32u - rot) & 31u));
  // Keeping 24 bits lets a float hold the value exactly, so the largest result is
  // 16777215/16777216 and 1 is never returned. Dividing all 32 bits could round up to 1.
  return static_cast<float>(r >> 8) / 16777216.0f;
}

void ParticleSystem::spawn() {
  // At the cap a particle is dropped, not queued, and no random numbers are drawn for it.
  if (particleCount() >= std::min(maxParticles, kParticleLimit)) return;
  Vec3 pos{0.0f};
  Vec3 dir{0.0f, 0.0f, 1.0f};
  const float a = glm::two_pi<float>() * random01();
  if (shape == ParticleShape::Sphere) {
    // An even draw of height together with an even angle spreads directions evenly over the
    // sphere; drawing two angles evenly would crowd the poles.
    const float z = 2.0f * random01() - 1.0f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    dir = {r * std::cos(a), r * std::sin(a), z};
    // The cube root fills the ball evenly: the inner half of the radius holds 1/8 of the volume,
    // and a draw of 1/8 maps to exactly 0.5.
    pos = dir * (shapeRadius * std::cbrt(random01()));
  } else {
    const float spread = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)) * random01();
    const Vec3 radial{std::cos(a), std::sin(a), 0.0f};
    // The square root does the same for a disc, where a draw of 0.25 lands at half the radius. The
    // direction below leans outwards along the same radial, so the particles fan out.
    pos = radial * (shapeRadius * std::sqrt(random01()));
    dir = radial * std::sin(spread) + Vec3(0, 0, 1) * std::cos(spread);
  }
  Vec3 velocity = dir * startSpeed;
  if (simulationSpace == SimulationSpace::World) {
    // World particles are converted once, at birth, so later movement of the object does not drag
    // them along.
    pos = transform().transformPoint(pos);
    velocity = transform().transformDirection(velocity);
  }
  // The floor on lifetime keeps the division by it in toBatch away from zero.
  particles_.push_back({pos, velocity, 0.0f, std::max(startLifetime, 1e-3f)});
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < std::min(count, kParticleLimit); ++i) spawn();
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  Vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
  // Local particles are stored in the object's frame, so gravity is turned into that frame to keep
  // pulling down in the world when the object is tilted.
  if (simulationSpace == SimulationSpace::Local) gravity = transform().inverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity is updated before position, so the move uses the new speed: from rest with
    // gravityModifier 1 and a step of 0.1 s, velocity becomes -0.981 and the particle drops
    // 0.0981.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expiring before emission frees room under maxParticles for this step's spawns, which stay at
  // age 0 until the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (isEmitting() && emissionEnabled) {
    if (!burstDone_) emit(burstCount);
    burstDone_ = true;
    // Fractions carry over between steps: 10 a second at 0.02 s adds 0.2 a step, one particle
    // every fifth step. Spawns refused at the cap still pay off the debt, so no backlog bursts out
    // later.
    emitDebt_ = std::min(emitDebt_ + std::max(rateOverTime, 0.0f) * dt, static_cast<float>(kParticleLimit));
    // The slack absorbs rounding, so 10 a second for 0.5 s in 0.02 s steps makes 5.
    for (; emitDebt_ >= 1.0f - 1e-4f; emitDebt_ -= 1.0f) spawn();
  }
  if (playing_) {
    time_ += dt;
    if (loop && duration > 0.0f && time_ >= duration) {
      // The overshoot is kept so cycles do not drift: 5.02 s into a 5 s loop becomes 0.02 s. A
      // step spanning several cycles still re-arms only one burst, fired by the next simulate.
      time_ = std::fmod(time_, duration);
      burstDone_ = false;
    }
    if (!isEmitting() && particles_.empty()) playing_ = false;
  }
}

ParticleBatch ParticleSystem::toBatch() const {
  ParticleBatch b;
  b.layers = 1u << gameObject().layer();
  const Vec4 tint = tintOf(material.get());
  if (material) {
    b.texture = material->mainTexture;
    b.additive = material->additive;
  }
  const Mat4& toWorld = transform().localToWorldMatrix();
  const float size = startSize * startSizeMultiplier;
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Vec4 c = startColor.vec() * tint;
    if (fadeOut) c.w *= 1.0f - t;
    b.positions.push_back(simulationSpace == SimulationSpace::World ? p.position : Vec3(toWorld * Vec4(p.position, 1)));
    // Size runs linearly over life: with size 2 and an end multiplier of 0.5, a particle halfway
    // through is 2 × 0.75 = 1.5.
    b.sizes.push_back(size * (1.0f + (endSizeMultiplier - 1.0f) * t));
    b.colors.push_back(c);
  }
  return b;
}

void ParticleSystem::onEnable() {
  Systems::add(*this);
  // Systems below are not started from here; each follows its own playOnAwake when it is enabled.
  if (playOnAwake) play(false);
}

// An object switched off loses its particles, as a fresh start when it returns.
void ParticleSystem::onDisable() {
  Systems::remove(*this);
  stop(false, true);
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

ParticleSystem::~ParticleSystem() { Systems::remove(*this); }

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& b) {
  b.order(10000)
      .field("duration", &ParticleSystem::duration)
      .field("loop", &ParticleSystem::loop)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startSizeMultiplier", &ParticleSystem::startSizeMultiplier)
      .field("startColor", &ParticleSystem::startColor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("shape", &ParticleSystem::shape)
      .field("shapeAngle", &ParticleSystem::shapeAngle)
      .field("shapeRadius", &ParticleSystem::shapeRadius)
      .field("simulationSpace", &ParticleSystem::simulationSpace)
      .field("fadeOut", &ParticleSystem::fadeOut)
      .field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
      .field("material", &ParticleSystem::material)
      .field("rendererEnabled", &ParticleSystem::rendererEnabled)
      .field("seed", &ParticleSystem::seed)
      .method("play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::play))
      .method("stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::stop))
      .method("clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::clear))
      .method("emit", &ParticleSystem::emit)
      .method("isPlaying", &ParticleSystem::isPlaying);
}

}  // namespace eng
