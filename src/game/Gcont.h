#pragma once
// The game controller: owns the flow between the title, play, clearing,
// failing and the ending; holds the stage layout document and the identity of
// the stage being played; answers the back key and the application's pause
// and quit.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/data/XmlSections.h"
#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Gcont final : public eng::Component {
public:
  static Gcont* instance() { return instance_.get(); }
  // The stage's play mode, 0 while no controller is loaded.
  static int currentMode() { return instance_ ? instance_->con_mode : 0; }

  bool projectRR = true;
  bool inConstruction = false;
  float tScale = 1.5f;
  int frameRate = 60;
  float mainFov = 60;
  int allstgN = 101;
  eng::Ref<eng::GameObject> bas;
  eng::Ref<eng::GameObject> canv;
  eng::Ref<eng::GameObject> title;
  eng::Ref<eng::GameObject> weather;
  eng::Ref<eng::GameObject> vcMain;
  eng::Ref<eng::Component> camTcon;
  eng::Ref<eng::Component> admng;
  eng::Ref<eng::GameObject> warpn;
  eng::Ref<eng::GameObject> audioSlider;
  // The stage layout; its text (`textAsset`) is the one `xmlDoc` keeps.
  std::optional<eng::XmlSections> xmlDoc;
  std::string tsn;
  std::string temaN = "0";
  std::string newstg = "0";
  bool chelMode = false;
  int con_mbNum = 0;
  int con_mode = 0;
  int con_clrNum = 0;
  bool rxmling = false;
  int difficulty = 0;
  int ybBreakN = 0;
  int tryN = 0;
  int imsicoinn = 0;
  long long getgemN = 0;
  bool mbCrack = false;
  int barriearCnt = 0;
  bool rttt = false;
  bool bPause = false;
  bool recordMovie = false;
  bool titleRateme = false;
  int updatCheck = 0;
  long long appVcode = 0;
  bool frcCheck = false;
  std::vector<eng::Ref<eng::Material>> skyboxm;
  bool chanSkybx = false;
  bool snowNow = false;
  // Local date at creation, "YYYY-MM-DD" (the seasonal snow reads it).
  std::string time;
  int imievaluN = 0;
  bool itsclr = false;
  bool unknownAbt = false;
  bool knownAbt = false;
  long long lv_clrUpN = 3;
  long long lv_failDnN = 1;
  long long lv_failDnN_fst = 2;
  float x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0, sx = 0, sy = 0, sz = 0;
  eng::Ref<eng::Transform> parentT;
  eng::Ref<eng::GameObject> go;
  eng::Ref<eng::GameObject> goo;
  eng::Ref<eng::GameObject> mss;
  std::vector<eng::XmlNode> nodes;
  std::vector<eng::XmlNode> nodech;
  static int childNumber;
  static int childcount;
  int rr_cModeLoaderN = 0;
  float zz = 0;
  bool fstt = false;
  int TemaNLv = 0;
  std::vector<int> TemaN{1, 2, 3, 4, 6, 7, 9};
  std::vector<int> temann;
  bool ranrangOk = false;
  std::vector<int> ranArr;
  int ranLength = 0;
  int ranN = 1;
  eng::Ref<eng::GameObject> rwdcoi;
  float dly = 0.3f;
  int pzonCnt = 0;
  float bstugap = 0;

  void awake() override;
  void start() override;
  // Reads `text` as the stage layout (`xmlDoc`); a malformed one is logged,
  // naming `sourceName`.
  void readLayout(std::string text, std::string sourceName);
  std::string textAsset() const { return xmlDoc ? xmlDoc->text() : std::string(); }
  void update() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  void backArw();
  void quit();
  void toStgSlt();
  void selectStg();
  void tutor();
  void smUisX();
  void closeAui();
  eng::Routine arrowAct();
  eng::Routine ckVcamEvt();
  eng::Routine vcrecam();
  void IntroMvOnOff();
  void dlystt();
  eng::Routine itemiapcont();
  // Adds n coins at once and shows them arriving one by one.
  eng::Routine gftCoin(int n);
  void Rubble(eng::GameObject* piece, eng::GameObject* colObj, float dftSize, eng::Vec3 spawnPosi);
  eng::Routine ending();
  // A won attempt: starts `clr` unless the title or the stage list is up.
  void clear();
  eng::Routine clr();
  // A failed attempt: the failure panel and its offer; cancels a marble's clear.
  void retry();
  eng::Routine rtt();
  // Resets the per-stage state and shows the title; the stage builder
  // replaces it with the full build.
  void rxml(int stgN);
  // Shuffles `rar` in place (each place swapped with a uniform pick from it
  // to the end); `temann` then holds the shuffled list.
  void ranArry(std::vector<int>& rar);
  // The random rotation: plays the reached stage counters in a shuffled
  // order, each once, never the same counter twice in a row.
  void rere();
  void ranrxml();
  // Checks the next block-breaking achievement against `ybBreakN`.
  void achieverr();
  // The course stretch of the run loader at world z `cMloderPos_z`.
  eng::Routine cModeLoad(float cMloderPos_z);

  static void reflect(eng::TypeBuilder<Gcont>& b);

private:
  bool isInstance() const;
  // Step 8 of `clr`: moves `tsn` to the stage the clear leads to.
  void chooseNextStage();
  // A fresh shuffle of the counters 1 to stgnTop + 1 into `ranArr`.
  void prepareRotation(int top);
  static eng::Ref<Gcont> instance_;
};

}  // namespace game
