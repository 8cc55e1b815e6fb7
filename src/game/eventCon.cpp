/*
 * Loads the player's counters from the settings store when the object wakes, and keeps one
 * registered instance that other code reaches through instance(). Points change the score and best
 * in memory; DTsave1 also works in memory only, while DtsaveTt and DtsaveTtClr write to the store
 * and finish with save(). All three saves pass the stage counter through raiseTopStage. The
 * remaining code keeps the score and record texts in step, counts the coin text up and remembers
 * the marble's last positions.
 */
#include "src/game/eventCon.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "src/camera/StoreCameraRoutines.h"
#include "src/game/Gcont.h"
#include "src/game/BestScoreText.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StoredRange.h"
#include "src/game/yesOno.h"

namespace game {

eng::Ref<eventCon> eventCon::instance_;

eventCon* eventCon::instance() {
  // An empty reference is filled by a scene search, so a caller that comes before awake still gets
  // the store. The result is null when the scene holds none, which callers have to check.
  if (!instance_) instance_ = eng::findObjectOfType<eventCon>();
  return instance_.get();
}

namespace {
// Only the three languages the game ships count; any other leaves it empty.
std::string supportedLanguage(const std::string& code) {
  // Only the first two characters decide: "en-US" gives "en", "fr-FR" gives an empty string.
  const std::string lang = code.substr(0, 2);
  return lang == "en" || lang == "ko" || lang == "ja" ? lang : std::string();
}

void setAnimatorEnabled(eng::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* a = obj->getComponent<eng::Animator>()) a->setEnabled(on);
}
}  // namespace

void eventCon::awake() {
  // The look-up in instance() may have registered this very object already, hence the comparison
  // with this. A second store removes its whole game object and returns before loading, so the
  // first one's counters stay as they are.
  if (instance_ && instance_.get() != this) {
    eng::destroy(&gameObject());
    return;
  }
  instance_ = this;

  eng::SettingsStore& st = eng::playerPrefs();
  const std::string stored = st.getString(prefs::kLocalang);
  // A stored choice is taken as it stands; only the system language passes through the filter.
  loclang = stored.empty() ? supportedLanguage(eng::Application::systemLanguage()) : stored;

  // This launch is counted in memory, 7 stored becoming 8, and reaches the store with the next
  // DtsaveTt.
  gameCount = saturatingAdd(storedInRange(st, prefs::kGCount, 0, kMaxCount), 1);
  playTotalCount = storedInRange(st, prefs::kPtCount, 0, kMaxCount);
  temaRotateN = storedInRange(st, prefs::kTemaRotateN, 0, kMaxCount);

  coinN = storedInRange(st, prefs::kCoinNb, 0, kMaxCount);
  Bscore = storedInRange(st, prefs::kBscore, 0, kMaxCount);
  totalScore = storedInRange(st, prefs::kTtScore, 0, kMaxCount);
  // Both counters start from one key, and the saves write stgnImsi back to it. The wider cap lets
  // the ending's 99999 survive a reload, while stgnTop below stays within 9999.
  stgn = stgnImsi = storedInRange(st, prefs::kStgn, 0, kMaxStageCounter);
  stgnTop = storedInRange(st, prefs::kStgnTop, 0, kTopStageCap);

  soundOx = st.getString(prefs::kSox);
  eftcOx = st.getInt(prefs::kEftcOx);

  if (eng::GameObject* cam = eng::findWithTag("MainCamera")) {
    mainCampo = cam->transform().position();
    mainCamQu = cam->transform().rotation();
  }
}

void eventCon::start() {
  // A second store is on its way out; it must not touch the score text.
  if (instance_.get() != this) return;
  txt = eng::find("Score");
  scene::setText(txt, bestAtStartText(Bscore));
  // Only an explicit "off" mutes: an empty or damaged value counts as on.
  const bool soundOn = soundOx != "off";
  eng::AudioMixer::main().setFloat("master", soundOn ? 0.0f : eng::AudioMixer::kSilenceDb);
  if (eng::playerPrefs().openFailed()) startRoutine("tellProgressIsNotSaved", tellProgressIsNotSaved());
}

// The store could not be opened (locked or unusable): play goes on from
// memory, and the player is told once, over the title. The first stage build
// closes open panels, so the notice waits for the end of that frame.
eng::Routine eventCon::tellProgressIsNotSaved() {
  co_await eng::waitEndOfFrame();
  eng::GameObject* panel = eng::find(std::string("CanvasTop/") + yesOno::kPanelName);
  if (!panel) co_return;
  panel->setActive(true);
  scene::setTextKey(panel->child("messageText"), kNotSavedKey);
}

void eventCon::onDestroy() {
  // A duplicate being destroyed must not clear the reference to the registered store.
  if (instance_.get() == this) instance_.reset();
}

void eventCon::ptup() {
  // Both tests must hold for a record: with a best of 300, a score of 301 counts, but with a best
  // of 0 a score of 200 does not. The new best stays in memory until DtsaveTt writes it.
  if (Bscore < score && score > kRecordFloor) {
    bscr = true;
    Bscore = score;
    scene::setText(txt, std::to_string(score));
    eng::GameObject* rcd = eng::find("Score/newrcd");
    if (rcd) {
      rcd->setActive(true);
      scene::setText(rcd, newRecordText());
      setAnimatorEnabled(rcd, true);
    }
    return;
  }
  // Also reached by a score that beats a best under the floor; the old best is then shown beside
  // it.
  scene::setText(txt, std::to_string(score));
  eng::GameObject* rcd = eng::find("Score/newrcd");
  if (!rcd) return;
  if (!eng::find("newrcd")) rcd->setActive(true);
  scene::setText(rcd, bestText(Bscore));
  setAnimatorEnabled(rcd, false);
}

void eventCon::raiseTopStage(bool orEqual) {
  // A counter of 9999 may still become the top stage; the ending's 99999 leaves it alone.
  if (stgnImsi > kTopStageCap) return;
  if (stgnImsi > stgnTop || (orEqual && stgnImsi == stgnTop)) stgnTop = stgnImsi;
}

// A best raised by a save shows at once, not only at the next point; the record flash stays.
void eventCon::showRaisedBest() {
  // With no points yet the score text still shows the best from the start, so that text is the one
  // to refresh.
  if (score == 0) {
    scene::setText(txt, bestAtStartText(Bscore));
    return;
  }
  eng::GameObject* rcd = eng::find("Score/newrcd");
  auto* flash = rcd ? rcd->getComponent<eng::Animator>() : nullptr;
  // An enabled animator marks a running record flash, since ptup switches it on for a record and
  // off otherwise. Only a visible, still label is rewritten.
  if (rcd && rcd->activeSelf() && !(flash && flash->enabled())) scene::setText(rcd, bestText(Bscore));
}

void eventCon::DTsave1() {
  raiseTopStage(false);
  // No record floor applies here: 200 over a best of 100 is no record in ptup, yet a save keeps
  // it.
  if (score >= Bscore) {
    Bscore = score;
    showRaisedBest();
  }
}

// The full save. Values owned by Gcont are written only while it exists, so the stored ones
// survive its absence.
void eventCon::DtsaveTt() {
  eng::SettingsStore& st = eng::playerPrefs();
  Gcont* gc = Gcont::instance();

  raiseTopStage(true);
  st.setInt(prefs::kStgnTop, stgnTop);
  st.setInt(prefs::kStgn, stgnImsi);
  if (gc) st.setString(prefs::kTemaStgN, gc->tsn);
  st.setInt(prefs::kZoneN, zoneN);

  // Equality must pass: ptup has already raised Bscore to the score on a record, and a strict
  // comparison would never write that record to the store.
  if (score >= Bscore) {
    Bscore = score;
    st.setInt(prefs::kBscore, Bscore);
    showRaisedBest();
  }

  if (gc) st.setInt(prefs::kDifficulty, gc->difficulty);
  st.setInt(prefs::kPtCount, playTotalCount);
  st.setInt(prefs::kGCount, gameCount);
  st.setInt(prefs::kTtScore, totalScore);

  scene::call(eng::find("Gcont"), "bestGpgs_sky", "reggpgs", nlohmann::json::array({"ttscore"}));

  if (gc) st.setInt(prefs::kYbBreakN, gc->ybBreakN);
  st.setInt(prefs::kEftcOx, eftcOx);
  // A missing slider keeps the stored volume rather than writing silence over it.
  if (gc && gc->audioSlider) {
    if (auto v = scene::sliderValue(gc->audioSlider->child("musicSlider"))) st.setFloat(prefs::kMusicVol, *v);
    if (auto v = scene::sliderValue(gc->audioSlider->child("soundSlider"))) st.setFloat(prefs::kSoundVol, *v);
  }
  st.save();
}

// The narrower save, covering the stage counters and the zone rotation; best score, difficulty and
// volumes are left to DtsaveTt.
void eventCon::DtsaveTtClr() {
  eng::SettingsStore& st = eng::playerPrefs();

  raiseTopStage(true);
  st.setInt(prefs::kStgnTop, stgnTop);
  st.setInt(prefs::kStgn, stgnImsi);
  st.setInt(prefs::kZoneN, zoneN);

  Gcont* gc = Gcont::instance();
  const std::string zone = gc ? gc->temaN : std::string("0");
  if (auto n = eng::parseInt(zone)) {
    tmtn = *n;
  } else {
    eng::log::error("zone '{}' of the cleared stage is not a number; the rotation count is left alone", zone);
    // Taking the stored zone makes both comparisons below false, so neither the rotation count nor
    // the stored zone changes.
    tmtn = st.getInt(prefs::kTemaTopN);
  }

  const int top = st.getInt(prefs::kTemaTopN);
  // The key holds the zone reached in the current rotation, not the highest ever. With 5 stored,
  // clearing zone 6 stores 6; with 12 stored, clearing zone 1 adds a rotation and stores 1. The
  // same zone again changes nothing.
  if (top < tmtn) {
    st.setInt(prefs::kTemaTopN, tmtn);
  } else if (tmtn < top) {
    temaRotateN = saturatingAdd(temaRotateN, 1);
    st.setInt(prefs::kTemaRotateN, temaRotateN);
    st.setInt(prefs::kTemaTopN, tmtn);
  }

  st.save();
  gemVc = 0;
}

// Counts the coin text up by n, one per frame. coinN must already hold the new total: for 50 coins
// and n of 5, the fallback starts at 45 and the text runs from 46 to 50.
eng::Routine eventCon::upCoin(int n) {
  co_await eng::waitRealSeconds(0.5);
  eng::Ref<eng::GameObject> text = eng::find("coinN");
  if (!text) co_return;
  for (int i = 0; i < n && text; ++i) {
    // The text normally shows a count; a foreign text restarts from the old total.
    const int shown = eng::parseInt(scene::textOf(text).value_or("")).value_or(coinN - n + i);
    scene::setText(text, std::to_string(shown + 1));
    co_await eng::waitEndOfFrame();
  }
  // Ends on the true total, whatever number the text started from.
  scene::setText(text, std::to_string(coinN));
}

void eventCon::contiMbPosiW() {
  const size_t n = contiMbPosi.size();
  // The last three entries are used, and the check keeps n - 3 from wrapping below zero.
  if (n < 3) {
    eng::log::errorOnce("contiMbPosi.short", "eventCon.contiMbPosi needs at least 3 entries; marble positions are not kept");
    return;
  }
  eng::GameObject* marble = eng::findWithTag("marble");
  if (!marble) return;
  const eng::Vec3 pos = marble->transform().position();
  // Shifts the positions towards the front with the newest last: A, B, C and a new D become B, C,
  // D. If the marble still rests at C the result is B, B, C, so the middle entry keeps an earlier,
  // different place. The comparison has to come before the last entry is overwritten.
  contiMbPosi[n - 3] = contiMbPosi[n - 2];
  if (!eng::approxEqual(contiMbPosi[n - 1], pos)) contiMbPosi[n - 2] = contiMbPosi[n - 1];
  contiMbPosi[n - 1] = pos;
}

eng::Routine eventCon::camChan() { return camera::handOverToRunCamera(); }

eng::Routine eventCon::rigCamShake(float time) { return camera::rigCamShake(time); }

void eventCon::reflect(eng::TypeBuilder<eventCon>& b) {
  b.order(-200)
      .singleton([] { return eventCon::instance(); })
      .field("coinN", &eventCon::coinN)
      .field("score", &eventCon::score)
      .field("Bscore", &eventCon::Bscore)
      .field("totalScore", &eventCon::totalScore)
      .field("stgn", &eventCon::stgn)
      .field("stgnImsi", &eventCon::stgnImsi)
      .field("stgnTop", &eventCon::stgnTop)
      .field("zoneN", &eventCon::zoneN)
      .field("zones", &eventCon::zones)
      .field("clrCond", &eventCon::clrCond)
      .field("clrr", &eventCon::clrr)
      .field("bcoinTt", &eventCon::bcoinTt)
      .field("isPressed", &eventCon::isPressed)
      .field("mainCampo", &eventCon::mainCampo)
      .field("mainCamQu", &eventCon::mainCamQu)
      .field("contiMbPosi", &eventCon::contiMbPosi)
      .field("playCount", &eventCon::playCount)
      .field("playTotalCount", &eventCon::playTotalCount)
      .field("gameCount", &eventCon::gameCount)
      .field("temaRotateN", &eventCon::temaRotateN)
      .field("tmtn", &eventCon::tmtn)
      .field("gamemode", &eventCon::gamemode)
      .field("bstgCount", &eventCon::bstgCount)
      .field("vcamAct", &eventCon::vcamAct)
      .field("zerot", &eventCon::zerot)
      .field("mclick", &eventCon::mclick)
      .field("warpLved", &eventCon::warpLved)
      .field("gemVc", &eventCon::gemVc)
      .field("bsced", &eventCon::bsced)
      .field("bscr", &eventCon::bscr)
      .field("ardViewRwd", &eventCon::ardViewRwd)
      .field("contiCountOne", &eventCon::contiCountOne)
      .field("rwdClick", &eventCon::rwdClick)
      .field("rwdView", &eventCon::rwdView)
      .field("myAdClick", &eventCon::myAdClick)
      .field("fallowBall", &eventCon::fallowBall)
      .field("topview", &eventCon::topview)
      .field("sideview", &eventCon::sideview)
      .field("soundOx", &eventCon::soundOx)
      .field("sndCheck", &eventCon::sndCheck)
      .field("eftcOx", &eventCon::eftcOx)
      .field("loclang", &eventCon::loclang)
      .field("txt", &eventCon::txt)
      .method("ptup", &eventCon::ptup)
      .method("DTsave1", &eventCon::DTsave1)
      .method("DtsaveTt", &eventCon::DtsaveTt)
      .method("DtsaveTtClr", &eventCon::DtsaveTtClr)
      .method("upCoin", &eventCon::upCoin)
      .method("camChan", &eventCon::camChan)
      .method("rigCamShake", &eventCon::rigCamShake)
      .method("contiMbPosiW", &eventCon::contiMbPosiW);
}

}  // namespace game
