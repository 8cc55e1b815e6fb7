#pragma once
// A portal swallows the marble that rolls into it, grows its glow while the
// marble sinks in, and puts the marble out again at its parent object (the
// exit), a little offset, about three real seconds later.
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class portal final : public eng::Component {
public:
  eng::Ref<eng::GameObject> tgG;
  eng::Vec3 opset{0, 0, 0};
  eng::Ref<eng::ParticleSystem> glowPortal;
  float ptcOrSize = 0;

  void start() override;
  void onTriggerEnter(eng::Collider& other) override;

  eng::Routine port(eng::GameObject* marble);
  void ptstart();
  void ptstop();

  static void reflect(eng::TypeBuilder<portal>& b);

private:
  eng::GameObject* glowObject() const;
};

}  // namespace game
