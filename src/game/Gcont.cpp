/*
 * Runs the game session: it picks the stage to play, hands it to the builder, and reacts to wins,
 * failures, the back key and application pauses. start reads the layout text, restores the stored
 * stage id and difficulty, then asks for the first stage. A win goes through clear and the clr
 * routine, where chooseNextStage settles the stage id before rxml is called; a failure goes
 * through retry, which can cancel a clr still waiting. Running stage counters sit in eventCon,
 * lasting progress in the player's settings. Screens are found by name and switched on or off.
 */
#include "src/game/Gcont.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "src/camera/camChange.h"
#include "src/economy/CoinGift.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StageChoice.h"
#include "src/game/StorePage.h"
#include "src/game/StoredRange.h"
#include "src/game/SuperBack.h"
#include "src/game/ZoneAndStage.h"
#include "src/game/eventCon.h"
#include "src/game/stageNum.h"
#include "src/stage/CourseBuild.h"
#include "src/stage/StageBuilder.h"

namespace game {

eng::Ref<Gcont> Gcont::instance_;
int Gcont::childNumber = 0;
int Gcont::childcount = 0;

namespace {

eng::Camera* mainCamera() {
  eng::GameObject* cam = eng::findWithTag("MainCamera");
  return cam ? cam->getComponent<eng::Camera>() : nullptr;
}

constexpr const char* kPauseOverlay = "timeStopper";

void activate(std::string_view path, bool on = true) {
  if (eng::GameObject* obj = eng::find(path)) obj->setActive(on);
}

void deactivateTagged(std::string_view tag) {
  for (eng::GameObject* obj : eng::findAllWithTag(tag)) obj->setActive(false);
}

}  // namespace

void Gcont::awake() {
  // The first controller to wake keeps the role; a later one destroys its own object and leaves
  // before touching time scale, frame rate or the shared references.
  if (instance_ && instance_.get() != this) {
    eng::destroy(&gameObject());
    return;
  }
  instance_ = this;

  eng::Time::setTargetFrameRate(frameRate);
  eng::Time::setTimeScale(tScale);
  if (eng::Camera* cam = mainCamera()) eng::RenderSettings::setFogColor(cam->backgroundColor);

  admng = scene::componentOf(eng::find("adManager"), "AdManager");
  bas = eng::find("basic");
  canv = eng::find("Canvas");
  weather = eng::find("weather");
  title = eng::find("title");
  recordMovie = false;
  time = eng::Calendar::format(eng::Calendar::today());
}

// A second controller is on its way out; it must not act before the frame ends.
bool Gcont::isInstance() const { return instance_.get() == this; }

// The document is replaced even when the text is empty, so xmlDoc is set afterwards in any case. A
// parse error on empty text is not logged here, because start already reports a missing layout.
void Gcont::readLayout(std::string text, std::string sourceName) {
  const bool empty = text.empty();
  xmlDoc = eng::XmlSections::parse(std::move(text), std::move(sourceName));
  if (!xmlDoc->ok() && !empty) eng::log::error("stage layout: {}", xmlDoc->error().message());
}

void Gcont::start() {
  if (!isInstance()) return;
  eng::SettingsStore& st = eng::playerPrefs();
  eventCon* ec = eventCon::instance();

  if (titleRateme) activate("Canvas/title/ratemeTitle");

  // Messages name the layout's file, so an author knows which one to open.
  const auto layoutPath = eng::Resources::textPath("objPosi");
  const std::string layoutName = layoutPath ? layoutPath->string() : std::string("objPosi");
  auto text = eng::Resources::loadText("objPosi");
  if (!text) eng::log::error("the stage layout '{}' was not found; no stage can be built", layoutName);
  readLayout(text ? std::move(*text) : std::string(), layoutName);

  // An id joins zone and stage with a dash, so "4-3" gives temaN "4" and newstg "3".
  tsn = storedStageId(st, prefs::kTemaStgN);
  const ZoneAndStage id = splitStageId(tsn);
  temaN = id.zone;
  newstg = id.stage;

  ybBreakN = storedInRange(st, prefs::kYbBreakN, 0, kMaxCount);
  difficulty = storedInRange(st, prefs::kDifficulty, 0, kMaxDifficulty);

  camTcon = scene::componentOf(eng::find("camTouchCon"), "camTouchCon");
  vcMain = eng::find("vcamMain");
  if (vcMain && ec) {
    vcMain->transform().setPosition(ec->mainCampo);
    vcMain->transform().setRotation(ec->mainCamQu);
  }

  activate("inGaUi", false);
  if (ec) scene::setText(eng::find("coinN"), std::to_string(ec->coinN));

  warpn = eng::find("warpUi/n");
  if (eng::Camera* cam = mainCamera()) mainFov = cam->fieldOfView;
  if (eng::GameObject* vfx = eng::find("VFXs/fieldVfx"); vfx && !vfx->activeSelf()) vfx->setActive(true);

  if (inConstruction) {
    auto* sn = scene::componentOf(eng::find("stageNum"), "stageNum");
    const std::string text = sn ? static_cast<stageNum*>(sn)->stgn : std::string();
    // Authoring mode takes the stage number from the stageNum component, and the top stage follows
    // it only up to the cap. rxml is not called from here in this mode.
    if (auto n = eng::parseInt(text); n && ec) {
      ec->stgn = *n;
      if (*n <= eventCon::kTopStageCap) ec->stgnTop = *n;
    } else {
      eng::log::error("authoring mode: stageNum.stgn '{}' is not a whole number", text);
    }
    activate("rollCam", false);
  } else if (ec) {
    // The layout and the stage id have to be read by now, since this starts the first build.
    rxml(ec->stgnTop);
  }

  if (!audioSlider) audioSlider = eng::find("CanvasTop/settingBox/audioSliders");
  if (audioSlider) {
    scene::setSliderValue(audioSlider->child("musicSlider"), st.getFloat(prefs::kMusicVol));
    scene::setSliderValue(audioSlider->child("soundSlider"), st.getFloat(prefs::kSoundVol));
  }

  if (st.getInt(prefs::temaTopSn("9")) > 0 && st.getInt(prefs::kTemaTopOk) == 0) st.setInt(prefs::kTemaTopOk, 1);
}

void Gcont::update() {
  // While the pause overlay is up the back key only closes it (the overlay
  // reads the key after the controller, which updates first).
  if (isInstance() && eng::Input::getKeyDown(eng::Key::Escape) && !eng::find(kPauseOverlay)) backArw();
}

void Gcont::onDestroy() {
  // A destroyed duplicate must not clear the reference to the controller that stays.
  if (instance_.get() == this) instance_.reset();
}

// Closes what lies on top, one layer for each press: the warp screen first, then the shop, then
// open "ui" panels, and with none of them up it shows "aySure". The order of the tests is the
// order of priority.
void Gcont::backArw() {
  scene::playUiSound(canv, "bt2");
  eventCon* ec = eventCon::instance();

  if (eng::find("Canvas_warpScene")) {
    if (ec) rxml(ec->stgn);
    return;
  }
  if (eng::GameObject* iap = eng::find("closeIap")) {
    scene::call(iap, "itemNIapCont", "close");
    return;
  }
  if (eng::findWithTag("ui") && con_mode != 0) {
    if (eng::find("ye") && ec && !ec->zerot) eng::Time::setTimeScale(tScale);
    deactivateTagged("ui");
    return;
  }
  activate("CanvasTop/aySure");
}

void Gcont::onApplicationPause(bool paused) {
  if (!isInstance()) return;
  if (paused) {
    eventCon* ec = eventCon::instance();
    // Before the first play the pause is ignored and bPause stays false, so the matching resume
    // does nothing either.
    if (!ec || ec->playCount <= 0) return;
    imsicoinn = 0;
    eng::Time::setTargetFrameRate(-1);
    ec->DtsaveTt();
    bPause = true;
    return;
  }
  if (!bPause) return;
  // With the title or the retry screen up there is no run to hold, so the pause overlay is left
  // out.
  if (!eng::find("title") && !eng::find("retry")) activate(std::string("CanvasTop/") + kPauseOverlay);
  eng::Time::setTargetFrameRate(frameRate);
  bPause = false;
}

void Gcont::onApplicationQuit() {
  if (!isInstance()) return;
  eng::Time::setTargetFrameRate(-1);
  if (eventCon* ec = eventCon::instance()) ec->DtsaveTt();
}

void Gcont::quit() { eng::Application::quit(); }

void Gcont::toStgSlt() {
  eventCon* ec = eventCon::instance();
  // In mode 5 leaving for the menu counts as moving on: the stage number rises by one, the top
  // follows within the cap, and the count and its bar are reset.
  if (con_mode == 5 && ec) {
    ++ec->stgn;
    if (ec->stgnTop < ec->stgn && ec->stgn <= eventCon::kTopStageCap) ec->stgnTop = ec->stgn;
    ec->bstgCount = 0;
    scene::setImageFill(eng::find("BStgAch"), 0);
  }
  activate("aySure", false);
  if (!eng::find("rollCam")) activate("Cams/rollCam");
  if (ec && (ec->gamemode == "ran" || ec->zoneN != 0)) {
    activate("Canvas/title");
  } else {
    activate("Canvas/stgSlt");
    scene::call(eng::find("stgSltContent"), "stgSlt", "stgnmdp");
  }
  deactivateTagged("uiAutoX");
}

void Gcont::selectStg() {
  deactivateTagged("ui");
  if (title) title->setActive(false);
  activate("Canvas/stgSlt");
  scene::call(eng::find("stgSltContent"), "stgSlt", "stgnmdp");
}

void Gcont::tutor() {
  if (title) title->setActive(false);
  activate("Canvas/tutor");
}

void Gcont::smUisX() {
  deactivateTagged("uiAutoX");
  deactivateTagged("ui");
}

void Gcont::closeAui() { deactivateTagged("ui"); }

eng::Routine Gcont::arrowAct() {
  co_await eng::waitEndOfFrame();
  eventCon* ec = eventCon::instance();
  if (ec && ec->zoneN != 0) {
    if (eng::GameObject* lv = eng::find("txtLv")) scene::setText(lv, "");
  }
}

eng::Routine Gcont::ckVcamEvt() {
  co_await eng::waitSeconds(0.1);
  if (!eng::findWithTag("vcamEvt")) co_return;
  if (camChange* cc = camChange::instance()) cc->startRoutine("vcamEvt", cc->vcamEvt());
}

// Sends the camera home after five real seconds, whatever the time scale. eventCon and vcamAct are
// read again after the wait, since either may have changed meanwhile; clearing vcamAct lets this
// happen once per activation.
eng::Routine Gcont::vcrecam() {
  eventCon* ec = eventCon::instance();
  if (!ec || !ec->vcamAct || con_mode == 5) co_return;
  co_await eng::waitRealSeconds(5);
  ec = eventCon::instance();
  if (!ec || !ec->vcamAct) co_return;
  camChange::returnHomeUnlessReturning();
  ec->vcamAct = false;
}

void Gcont::IntroMvOnOff() {
  scene::playUiSound(eng::find("CanvasTop"), "bt1");
  // The setting is stored inverted, 0 for on and 1 for off, and stays as it was when no toggle is
  // found.
  if (auto on = scene::toggleIsOn(eng::find("CanvasTop/settingBox/ToggleIntroMv")))
    eng::playerPrefs().setInt(prefs::kIntroMv, *on ? 0 : 1);
}

eng::Routine Gcont::gftCoin(int n) { return coinGift(*this, n); }

void Gcont::dlystt() {
  // The notice appears when the app's code is below the required one, say 41 against 42; frcCheck
  // is set either way.
  if (appVcode < updatCheck) {
    if (eng::GameObject* notice = eng::find("Canvas/title/titleMarble/updatenewv")) {
      notice->setActive(true);
      scene::setField(notice, "buttonUrlFcm", "url", kStorePageUrl);
      scene::setTextKey(notice, "^fcmUpdate_shot");
    }
  }
  frcCheck = true;
}

eng::Routine Gcont::itemiapcont() {
  co_await eng::waitEndOfFrame();
  if (eng::GameObject* bt = eng::find("itemIapBt")) scene::call(bt, "itemNIapCont", "open");
}

void Gcont::Rubble(eng::GameObject* piece, eng::GameObject* colObj, float dftSize, eng::Vec3 spawnPosi) {
  if (!piece || !colObj) return;
  eng::GameObject* debris = eng::instantiate(*piece, spawnPosi, transform().rotation(), bas ? &bas->transform() : nullptr);
  // The copy takes the broken thing's look; the template stays as authored for
  // everything else that spawns it.
  if (auto* ps = debris->getComponent<eng::ParticleSystem>()) {
    if (auto* r = colObj->getComponent<eng::MeshRenderer>()) ps->material = r->sharedMaterial();
  }
  // The authored size belongs to a positive height; anything else would divide by zero.
  if (!(dftSize > 0)) {
    // The test is written as a negation so that NaN is refused as well.
    eng::log::error("Rubble: reference height {} is not positive; debris keeps its authored size", dftSize);
    return;
  }
  // With a world scale of 3 against a reference of 2 the ratio is 1.5, so sizes grow by half and
  // 25 particles become 37 after rounding down.
  const float ratio = colObj->transform().lossyScale().y / dftSize;
  for (auto* ps : debris->getComponentsInChildren<eng::ParticleSystem>(true)) {
    ps->startSizeMultiplier *= ratio;
    const double count = std::floor(static_cast<double>(ratio) * ps->maxParticles);
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined; a negative ratio ends up as 0 particles.
    ps->maxParticles = static_cast<int>(std::clamp(count, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
  }
}

// The fader is up for a real second before the stage changes, and gets its fadeOut call only once
// rxml has returned.
eng::Routine Gcont::ending() {
  activate("Canvas/fader");
  co_await eng::waitRealSeconds(1);
  rxml(99999);
  scene::call(eng::find("fader"), "kel_fader", "fadeOut");
  activate("Canvas/credit");
  activate("cNi/TextCong");
}

// A win reported over the title or the stage list is dropped, as no stage is being played there.
void Gcont::clear() {
  if (title && title->activeInHierarchy()) return;
  if (eng::find("stgSlt")) return;
  startRoutine("clr", clr());
}

// Plays out a win: input and counters are reset, the banner is shown, and after five real seconds
// the next stage is chosen and built. retry can stop the routine during that wait, and then the
// stage does not advance.
eng::Routine Gcont::clr() {
  eventCon* ec = eventCon::instance();
  scene::setField(eng::find("camTouchCon"), "camTouchCon", "conOk", false);
  if (ec) ec->mclick = false;
  barriearCnt = 0;
  if (!inConstruction) activate("reStart", false);
  // A win with the retry screen already up shows "lucky" in its place; an ordinary win shows
  // "clear", unless an event scene is on.
  if (eng::GameObject* failed = eng::find("retry")) {
    failed->setActive(false);
    activate("inGaUi/lucky");
  } else if (!eng::findWithTag("eventScene")) {
    activate("inGaUi/clear");
    if (ec) ec->warpLved = false;
  }
  eng::GameObject* self = &gameObject();
  scene::call(self, "bgm", "play", nlohmann::json::array({"clear"}));
  scene::call(self, "bgm", "play", nlohmann::json::array({"bossclr"}));

  co_await eng::waitRealSeconds(5);

  activate("rateMeClr", false);
  activate("tutor", false);
  ec = eventCon::instance();
  if (ec) ec->DtsaveTtClr();
  chooseNextStage();
  rxml(ec ? ec->stgn : 0);
}

// Sets tsn, temaN and newstg for the next stage. Two one-time detours are settled first and return
// early. Otherwise the rotation moves to the next zone, and the stage there is the zone's stored
// ladder value plus the difficulty. After clearing "3-4", with a ladder of 2 for zone 4 and a
// difficulty of 1, the result is "4-3", if the layout has it.
void Gcont::chooseNextStage() {
  eng::SettingsStore& st = eng::playerPrefs();
  eventCon* ec = eventCon::instance();
  if (unknownAbt) {
    unknownAbt = false;
    // The regular id is put aside under kTsnOrg, and kTemaStgN is not touched, so a restart comes
    // back to the regular stage; the knownAbt branch below fetches the id again.
    st.setString(prefs::kTsnOrg, tsn);
    tsn = "999-0";
    temaN = "999";
    newstg = "0";
    return;
  }
  if (knownAbt) {
    knownAbt = false;
    tsn = storedStageId(st, prefs::kTsnOrg);
    const ZoneAndStage back = splitStageId(tsn);
    temaN = back.zone;
    newstg = back.stage;
    return;
  }

  // An event scene does not count as a cleared stage, so stage number, difficulty and zone are not
  // advanced for it.
  const bool eventScene = eng::findWithTag("eventScene") != nullptr;
  if (!eventScene) {
    resetSuperBack();
    if (ec) {
      ++ec->stgn;
      if (ec->stgn <= eventCon::kTopStageCap) ec->stgnTop = ec->stgn;
      // Difficulty is left alone while playTotalCount is 1 or less, then moves by
      // clearDifficultyStep and stays between 0 and kMaxDifficulty.
      if (ec->playTotalCount > 1) {
        difficulty = std::clamp(difficulty + clearDifficultyStep(lv_clrUpN, ec->temaRotateN), 0, kMaxDifficulty);
        st.setInt(prefs::kDifficulty, difficulty);
      }
    }
    if (temaN == "5" || temaN == "8") itsclr = true;
  }

  const ZoneAndStage cleared = splitStageId(tsn);
  newstg = cleared.stage;
  int zone = 0;
  if (auto z = eng::parseInt(cleared.zone)) {
    zone = *z;
  } else {
    eng::log::error("stage id '{}' has no zone number; the rotation goes on from zone 0", tsn);
  }
  difficulty = storedInRange(st, prefs::kDifficulty, 0, kMaxDifficulty);
  const int readDifficulty = difficulty;
  // A clear with tryN at 2 or below lifts the cleared zone's ladder by one, up to kMaxLadder; with
  // more tries the zone keeps its level. This uses the old zone number, so it has to come before
  // the increment.
  if (tryN <= 2) {
    const std::string ladder = prefs::temaTopSn(std::to_string(zone));
    st.setInt(ladder, std::min(storedInRange(st, ladder, 0, kMaxLadder) + 1, kMaxLadder));
  }
  tryN = 0;
  if (!eventScene) ++zone;
  temaN = std::to_string(zone);
  if (chelMode) difficulty = 0;
  int stage = std::max(storedInRange(st, prefs::temaTopSn(temaN), 0, kMaxLadder) + difficulty, 0);

  // The pick is checked against the layout, where stage 3 of zone 4 is the section "s4-3";
  // checkedStage may return a different zone and stage, so both are taken over.
  if (ec && ec->clrr && xmlDoc) {
    const StageExists exists = [this](const std::string& z, int s) {
      return xmlDoc->hasSection("s" + z + "-" + std::to_string(s));
    };
    const StagePick pick = checkedStage(temaN, stage, exists, eng::Random::global());
    if (pick.wrapped && st.getInt(prefs::kTemaTopOk) == 0) st.setInt(prefs::kTemaTopOk, 1);
    temaN = pick.zone;
    stage = pick.stage;
  }

  // After the read above only chelMode changes the value, so the store is written just in that
  // case, and only if it was not 0 already.
  if (difficulty != readDifficulty) st.setInt(prefs::kDifficulty, difficulty);
  newstg = std::to_string(stage);
  tsn = temaN + "-" + newstg;
  st.setString(prefs::kTemaStgN, tsn);
}

void Gcont::retry() {
  eventCon* ec = eventCon::instance();
  // A failure while the win is still being shown cancels it: the clr routine stops before it can
  // choose a stage.
  if (ec && ec->clrr) {
    stopRoutine("clr");
    ec->clrr = false;
  }
  if (eng::GameObject* won = eng::find("clear")) {
    won->setActive(false);
  } else {
    activate("lucky", false);
  }
  if (eng::find("inGaUi")) {
    activate("inGaUi/retry");
    if (!recordMovie) {
      ++barriearCnt;
      // barriearCnt goes back to 0 on a win, so just the first failure counted after that can draw
      // the promotion, when 0 comes up out of 0, 1 and 2; otherwise the ad manager gets its call.
      const bool crossPromotion = barriearCnt < 2 && eng::Random::global().rangeInclusive(0, 2) == 0;
      if (crossPromotion) {
        activate("Canvas/leadMyApp");
      } else {
        scene::call(admng.get(), "readyRwd", nlohmann::json::array({"rwd_barrier"}));
      }
    }
  }
  if (ec && ec->playTotalCount < 70 && con_mode == 4 && eng::find("inGaUi")) {
    if (eng::GameObject* tip = eng::find("inGaUi/tip")) {
      tip->setActive(true);
      if (eng::GameObject* thorn = tip->child("thorn")) thorn->setActive(true);
    }
  }
}

// Waits a real second before declaring the failure, so a win or an earlier retry screen in that
// time makes it void. rttt is true while the wait lasts.
eng::Routine Gcont::rtt() {
  rttt = true;
  co_await eng::waitRealSeconds(1);
  eventCon* ec = eventCon::instance();
  if (!(ec && ec->clrr) && !eng::find("retry")) retry();
  rttt = false;
}

void Gcont::rxml(int stgN) { StageBuilder(*this).rxml(stgN); }

// Shuffles the caller's list in place by swapping each position with one drawn from itself to the
// end, which gives every order the same chance if the draws are even. A list of {1, 2, 3} draws
// from positions 0 to 2, then 1 to 2, then 2. An empty list skips the loop. The result is copied
// to temann and ranrangOk is raised.
void Gcont::ranArry(std::vector<int>& rar) {
  eng::Random& rng = eng::Random::global();
  const int n = static_cast<int>(rar.size());
  for (int i = 0; i < n; ++i)
    std::swap(rar[static_cast<size_t>(i)], rar[static_cast<size_t>(rng.rangeInclusive(i, n - 1))]);
  temann = rar;
  ranrangOk = true;
}

eng::Routine Gcont::cModeLoad(float cMloderPos_z) { return course::build(*this, cMloderPos_z); }

void Gcont::reflect(eng::TypeBuilder<Gcont>& b) {
  b.order(-100)
      .singleton([] { return Gcont::instance(); })
      .field("projectRR", &Gcont::projectRR)
      .field("inConstruction", &Gcont::inConstruction)
      .field("tScale", &Gcont::tScale)
      .field("frameRate", &Gcont::frameRate)
      .field("mainFov", &Gcont::mainFov)
      .field("allstgN", &Gcont::allstgN)
      .field("bas", &Gcont::bas)
      .field("canv", &Gcont::canv)
      .field("title", &Gcont::title)
      .field("weather", &Gcont::weather)
      .field("vcMain", &Gcont::vcMain)
      .field("camTcon", &Gcont::camTcon)
      .field("admng", &Gcont::admng)
      .field("warpn", &Gcont::warpn)
      .field("audioSlider", &Gcont::audioSlider)
      // Setting it reads the new text as the layout.
      .property("textAsset", &Gcont::textAsset,
                [](Gcont& g, const std::string& text) {
                  // The name of the layout read before is kept, so errors in the new text still
                  // point to a file.
                  g.readLayout(text, g.xmlDoc ? g.xmlDoc->sourceName() : std::string("objPosi"));
                })
      .field("tsn", &Gcont::tsn)
      .field("temaN", &Gcont::temaN)
      .field("newstg", &Gcont::newstg)
      .field("chelMode", &Gcont::chelMode)
      .field("con_mbNum", &Gcont::con_mbNum)
      .field("con_mode", &Gcont::con_mode)
      .field("con_clrNum", &Gcont::con_clrNum)
      .field("rxmling", &Gcont::rxmling)
      .field("difficulty", &Gcont::difficulty)
      .field("ybBreakN", &Gcont::ybBreakN)
      .field("tryN", &Gcont::tryN)
      .field("imsicoinn", &Gcont::imsicoinn)
      .field("getgemN", &Gcont::getgemN)
      .field("mbCrack", &Gcont::mbCrack)
      .field("barriearCnt", &Gcont::barriearCnt)
      .field("rttt", &Gcont::rttt)
      .field("bPause", &Gcont::bPause)
      .field("recordMovie", &Gcont::recordMovie)
      .field("titleRateme", &Gcont::titleRateme)
      .field("updatCheck", &Gcont::updatCheck)
      .field("appVcode", &Gcont::appVcode)
      .field("frcCheck", &Gcont::frcCheck)
      .field("skyboxm", &Gcont::skyboxm)
      .field("chanSkybx", &Gcont::chanSkybx)
      .field("snowNow", &Gcont::snowNow)
      .field("time", &Gcont::time)
      .field("imievaluN", &Gcont::imievaluN)
      .field("itsclr", &Gcont::itsclr)
      .field("unknownAbt", &Gcont::unknownAbt)
      .field("knownAbt", &Gcont::knownAbt)
      .field("lv_clrUpN", &Gcont::lv_clrUpN)
      .field("lv_failDnN", &Gcont::lv_failDnN)
      .field("lv_failDnN_fst", &Gcont::lv_failDnN_fst)
      .field("x", &Gcont::x)
      .field("y", &Gcont::y)
      .field("z", &Gcont::z)
      .field("rx", &Gcont::rx)
      .field("ry", &Gcont::ry)
      .field("rz", &Gcont::rz)
      .field("sx", &Gcont::sx)
      .field("sy", &Gcont::sy)
      .field("sz", &Gcont::sz)
      .field("parentT", &Gcont::parentT)
      .field("go", &Gcont::go)
      .field("goo", &Gcont::goo)
      .field("mss", &Gcont::mss)
      .property(
          "childNumber", [](const Gcont&) { return Gcont::childNumber; }, [](Gcont&, int v) { Gcont::childNumber = v; })
      .property(
          "childcount", [](const Gcont&) { return Gcont::childcount; }, [](Gcont&, int v) { Gcont::childcount = v; })
      .field("rr_cModeLoaderN", &Gcont::rr_cModeLoaderN)
      .field("zz", &Gcont::zz)
      .field("fstt", &Gcont::fstt)
      .field("TemaNLv", &Gcont::TemaNLv)
      .field("TemaN", &Gcont::TemaN)
      .field("temann", &Gcont::temann)
      .field("ranrangOk", &Gcont::ranrangOk)
      .field("ranArr", &Gcont::ranArr)
      .field("ranLength", &Gcont::ranLength)
      .field("ranN", &Gcont::ranN)
      .field("rwdcoi", &Gcont::rwdcoi)
      .field("dly", &Gcont::dly)
      .field("pzonCnt", &Gcont::pzonCnt)
      .field("bstugap", &Gcont::bstugap)
      .method("backArw", &Gcont::backArw)
      .method("quit", &Gcont::quit)
      .method("toStgSlt", &Gcont::toStgSlt)
      .method("selectStg", &Gcont::selectStg)
      .method("tutor", &Gcont::tutor)
      .method("smUisX", &Gcont::smUisX)
      .method("closeAui", &Gcont::closeAui)
      .method("arrowAct", &Gcont::arrowAct)
      .method("ckVcamEvt", &Gcont::ckVcamEvt)
      .method("vcrecam", &Gcont::vcrecam)
      .method("IntroMvOnOff", &Gcont::IntroMvOnOff)
      .method("dlystt", &Gcont::dlystt)
      .method("itemiapcont", &Gcont::itemiapcont)
      .method("Rubble", &Gcont::Rubble)
      .method("ending", &Gcont::ending)
      .method("gftCoin", &Gcont::gftCoin)
      .method("clear", &Gcont::clear)
      .method("clr", &Gcont::clr)
      .method("retry", &Gcont::retry)
      .method("rtt", &Gcont::rtt)
      .method("rxml", &Gcont::rxml)
      .method("ranArry", &Gcont::ranArry)
      .method("rere", &Gcont::rere)
      .method("ranrxml", &Gcont::ranrxml)
      .method("achieverr", &Gcont::achieverr)
      .method("cModeLoad", &Gcont::cModeLoad);
}

}  // namespace game
