#pragma once
// The numbered stage list: one button per stage counter from 0 up to the
// controller's stage count, greyed beyond the top stage reached, a row of
// three stars on every fifth stage, scrolled so that the current stage sits
// at the height of the marker "mdpo". Built once per scene load; reopening
// only re-enables reached entries and scrolls. A long list makes the rows
// near the viewport first and the rest a batch per frame, each by the rules
// in force when the list was built, so opening costs the same at any length.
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

  // The entry of that stage counter, made now if the list has not made it
  // yet; null when the list has none.
  eng::GameObject* entry(int stage);

  static void reflect(eng::TypeBuilder<stgSlt>& b);

private:
  // How a fresh star row is coloured and which stored values light it.
  enum class StarRule { granting, quiet };

  void firstStart();
  void makeEntries(StarRule rule);
  eng::GameObject* makeEntry(int stage);
  // Makes up to `budget` of the entries not yet made, in stage order.
  void makeMissing(int budget);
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
  std::vector<bool> made_;
  RowSpan shown_;
  // What the list was built with, for entries made after the build.
  StarRule builtRule_ = StarRule::quiet;
  int builtTop_ = 0;
  int enabledTop_ = -1;                  // entries up to here were re-enabled since
  std::vector<signed char> starValues_;  // per fifth stage, read at the build
  int nextMissing_ = 0;                  // no entry below this one is missing
};

}  // namespace game
