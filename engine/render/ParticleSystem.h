#pragma once
// CPU particles drawn as camera-facing dots. A system plays for `duration`
// seconds of game time (again and again when looping), emitting rateOverTime
// particles a second plus burstCount at the start of each cycle, up to
// maxParticles alive. Once stopped or past a non-looping duration it emits no
// more, and it stops playing when its last particle is gone.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace eng {

enum class ParticleShape { Sphere, Cone };     // cone: along the object's +z
enum class SimulationSpace { Local, World };  // local particles move with the object

template <> struct Codec<ParticleShape> {
  static Json toJson(ParticleShape s);
  static void fromJson(ParticleShape& s, const Json& j, LoadContext& ctx);
};
template <> struct Codec<SimulationSpace> {
  static Json toJson(SimulationSpace s);
  static void fromJson(SimulationSpace& s, const Json& j, LoadContext& ctx);
};

class ParticleSystem final : public Component {
public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float startSizeMultiplier = 1.0f;  // scales startSize
  Color startColor{1, 1, 1, 1};
  float gravityModifier = 0.0f;  // times 9.81 downwards
  int maxParticles = 1000;
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;
  int burstCount = 0;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;  // degrees off +z
  float shapeRadius = 1.0f;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool fadeOut = true;             // alpha falls to 0 over each particle's life
  float endSizeMultiplier = 1.0f;  // size at the end of life, relative to the start
  Ref<Material> material;
  bool rendererEnabled = true;
  // Each play draws a fresh stream from this seed and the play's number; 0 seeds
  // from the object's name and position instead.
  std::uint32_t seed = 0;

  // Starts (or keeps) playing, with every particle system below too when asked.
  void play(bool withChildren);
  void play() { play(true); }
  // Stops emitting; live particles finish unless `clearParticles`.
  void stop(bool withChildren, bool clearParticles = false);
  void stop() { stop(true); }
  void clear(bool withChildren);
  void clear() { clear(true); }
  void emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // Advances by `dt` seconds; update() does this with the frame's game time.
  void simulate(float dt);
  ParticleBatch toBatch() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  ~ParticleSystem() override;

  static void reflect(TypeBuilder<ParticleSystem>& b);

private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
  };
  void spawn();
  float random01();
  std::vector<ParticleSystem*> family(bool withChildren);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool burstDone_ = false;
  std::uint64_t rng_ = 0;
  std::uint64_t plays_ = 0;
};

}  // namespace eng
