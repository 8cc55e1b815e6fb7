#pragma once
// The numbered stage list: one button per stage counter from 0 up to the
// controller's stage count, greyed beyond the top stage reached, a row of
// three stars on every fifth stage, scrolled so that the current stage sits
// at the height of the marker "mdpo". Built once per scene load; reopening
// only re-enables reached entries and scrolls.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "src/progress/StageListRows.h"

namespace eng {
class GameObject;
}

namespace game {

class stgSlt final : public eng::Component {
public:
  static constexpr float kDimAlpha = 0.3f;

  eng::Ref<eng::GameObject> pref;
  int allstg = 101;
  eng::Ref<eng::GameObject> numb;
  eng::Ref<eng::GameObject> stars;
  bool mkslt = false;
  eng::Vec3 po{0, 0, 0};
  eng::Vec3 poo{0, 0, 0};
  bool fstmkslt = false;
  // Row placement, in interface units: one row's top to the next, and the
  // space above the first row.
  float rowPitch = 260;
  float topPad = 40;

  void start() override;
  void update() override;

  eng::Routine mkSnum();
  void mkSnum2();
  void stgnmdp();
  eng::Routine stgnmdpp();
  void mksts();

  // The entry of that stage counter, or null when the list has none.
  eng::GameObject* entry(int stage) const;

  static void reflect(eng::TypeBuilder<stgSlt>& b);

private:
  // How a fresh star row is coloured and which stored values light it.
  enum class StarRule { granting, quiet };

  void firstStart();
  void makeEntries(StarRule rule);
  void addStarRow(eng::GameObject& e, StarRule rule);
  static void lightStars(eng::GameObject& e, int value, StarRule rule);
  // Moves the list so the current stage's entry comes to the marker; false
  // when there is no marker or no entry for the current stage.
  bool scrollStep();
  float contentTopWorldY() const;
  // Keeps active exactly the entries near the viewport.
  void showRowsInView();

  StageListRows rows_;
  std::vector<eng::Ref<eng::GameObject>> entries_;
  RowSpan shown_;
};

}  // namespace game
