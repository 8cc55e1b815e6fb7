#include "src/objects/CollidingParticles.h"

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {
namespace {

constexpr size_t kStartEvents = 16;
// A particle moves at most this many times its start speed in a frame; more
// than that means it is not the particle seen there last frame.
constexpr float kStepSlack = 3;
constexpr float kMinStep = 0.05f;

// Particles all live as long, so they die oldest first and are born at the
// end: last frame's list, less some at the front, leads this frame's. The
// number gone is the first shift that puts this frame's first particle within
// a step of where one was.
size_t diedAtFront(const std::vector<eng::Vec3>& before, const std::vector<eng::Vec3>& now, float step) {
  if (now.empty()) return before.size();
  for (size_t gone = 0; gone < before.size(); ++gone)
    if (glm::distance(before[gone], now.front()) <= step) return gone;
  return before.size();
}

void playAt(eng::AudioClip* clip, eng::Vec3 point) {
  eng::GameObject* voice = eng::Scene::active().createObject("particleHitSound", point, eng::Quat(1, 0, 0, 0));
  auto* source = voice->addComponent<eng::AudioSource>();
  source->spatial = true;
  source->clip = clip;
  source->play();
  eng::destroy(voice, clip->length() * std::max(eng::Time::timeScale(), 0.01f) + 0.1f);
}

}  // namespace

void CollidingParticles::start() {
  partSystem = gameObject().getComponent<eng::ParticleSystem>();
  collisionEvents.resize(kStartEvents);
}

void CollidingParticles::update() {
  eng::PhysicsWorld* world = eng::PhysicsWorld::active();
  if (!partSystem || !world) return;
  std::vector<eng::Vec3> now = partSystem->toBatch().positions;
  const float step = std::max(kMinStep, kStepSlack * std::abs(partSystem->startSpeed) * eng::Time::deltaTime());
  const size_t gone = diedAtFront(lastPositions_, now, step);

  std::map<eng::GameObject*, std::vector<ParticleCollisionEvent>> struck;
  for (size_t i = 0; gone + i < lastPositions_.size() && i < now.size(); ++i) {
    const eng::Vec3 from = lastPositions_[gone + i];
    const eng::Vec3 path = now[i] - from;
    const float length = glm::length(path);
    if (length <= 1e-5f) continue;
    const auto hit = world->raycast(from, path / length, length, false);
    if (!hit || !hit->collider || &hit->collider->gameObject() == &gameObject()) continue;
    struck[&hit->collider->gameObject()].push_back({hit->point, hit->normal});
  }
  lastPositions_ = std::move(now);
  for (auto& [other, hits] : struck) OnParticleCollision(*other, hits);
}

void CollidingParticles::OnParticleCollision(eng::GameObject& other, const std::vector<ParticleCollisionEvent>& hits) {
  if (collisionEvents.size() < hits.size()) collisionEvents.resize(hits.size());
  std::copy(hits.begin(), hits.end(), collisionEvents.begin());
  for (size_t i = 0; i < hits.size(); ++i)
    if (collisionSFX) playAt(collisionSFX.get(), collisionEvents[i].intersection);
  eng::log::info("particles of '{}' struck '{}' {} times", gameObject().name(), other.name(), hits.size());
}

void CollidingParticles::reflect(eng::TypeBuilder<CollidingParticles>& b) {
  b.field("collisionSFX", &CollidingParticles::collisionSFX)
      .field("partSystem", &CollidingParticles::partSystem)
      .property(
          "collisionEvents",
          [](const CollidingParticles& c) {
            std::vector<eng::Vec3> points;
            for (const ParticleCollisionEvent& e : c.collisionEvents) points.push_back(e.intersection);
            return points;
          },
          [](CollidingParticles& c, const std::vector<eng::Vec3>& points) {
            c.collisionEvents.clear();
            for (eng::Vec3 p : points) c.collisionEvents.push_back({p, {0, 0, 0}});
          });
}

}  // namespace game
