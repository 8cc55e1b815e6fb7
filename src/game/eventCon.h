#pragma once
// The progress store: loads the persistent counters when created, holds them
// and the shared per-stage state while the game runs, and writes them back to
// the settings store at a clear and on the application's pause and quit.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class eventCon final : public eng::Component {
public:
  // Stage counters above this never become the top stage (the ending builds 99999).
  static constexpr int kTopStageCap = 9999;
  // Scores at or below this are never shown as a record.
  static constexpr int kRecordFloor = 300;
  // The message panel's text when the settings store could not be opened.
  static constexpr const char* kNotSavedKey = "^progressNotSaved";

  // Never empty while the scene runs: falls back to a scene look-up.
  static eventCon* instance();

  int coinN = 0;
  int score = 0;
  int Bscore = 0;
  int totalScore = 0;
  int stgn = 0;
  int stgnImsi = 0;
  int stgnTop = 0;
  int zoneN = 0;
  std::vector<int> zones;
  int clrCond = 0;
  bool clrr = false;
  int bcoinTt = 0;
  bool isPressed = false;
  eng::Vec3 mainCampo{0, 0, 0};
  eng::Quat mainCamQu{1, 0, 0, 0};
  std::vector<eng::Vec3> contiMbPosi;
  int playCount = 0;
  int playTotalCount = 0;
  int gameCount = 0;
  int temaRotateN = 0;
  int tmtn = 0;
  std::string gamemode;
  float bstgCount = 0;
  bool vcamAct = false;
  bool zerot = false;
  bool mclick = false;
  bool warpLved = false;
  int gemVc = 0;
  bool bsced = false;
  bool bscr = false;
  bool ardViewRwd = false;
  bool contiCountOne = false;
  int rwdClick = 0;
  int rwdView = 0;
  int myAdClick = 0;
  bool fallowBall = false;
  bool topview = false;
  bool sideview = false;
  std::string soundOx;
  bool sndCheck = true;
  int eftcOx = 0;
  std::string loclang;
  eng::Ref<eng::GameObject> txt;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void ptup();
  void DTsave1();
  void DtsaveTt();
  void DtsaveTtClr();
  eng::Routine upCoin(int n);
  eng::Routine camChan();
  eng::Routine rigCamShake(float time);
  void contiMbPosiW();

  static void reflect(eng::TypeBuilder<eventCon>& b);

private:
  // The top-stage rule shared by the three saves; `orEqual` is false for DTsave1.
  void raiseTopStage(bool orEqual);
  eng::Routine tellProgressIsNotSaved();
  void showRaisedBest();
  static eng::Ref<eventCon> instance_;
};

}  // namespace game
