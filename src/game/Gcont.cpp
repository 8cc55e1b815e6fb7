#include "src/game/Gcont.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/ZoneAndStage.h"
#include "src/game/StorePage.h"
#include "src/game/eventCon.h"
#include "src/game/stageNum.h"

namespace game {

eng::Ref<Gcont> Gcont::instance_;
int Gcont::childNumber = 0;
int Gcont::childcount = 0;

namespace {

eng::Camera* mainCamera() {
  eng::GameObject* cam = eng::findWithTag("MainCamera");
  return cam ? cam->getComponent<eng::Camera>() : nullptr;
}

void activate(std::string_view path, bool on = true) {
  if (eng::GameObject* obj = eng::find(path)) obj->setActive(on);
}

void deactivateTagged(std::string_view tag) {
  for (eng::GameObject* obj : eng::findAllWithTag(tag)) obj->setActive(false);
}

std::string localDate() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return fmt::format("{:04}-{:02}-{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// Every active object below `root`, parents before children.
void collectActiveDescendants(eng::Transform& root, std::vector<eng::GameObject*>& out) {
  for (eng::Transform* ch : root.children()) {
    if (!ch->gameObject().activeInHierarchy()) continue;
    out.push_back(&ch->gameObject());
    collectActiveDescendants(*ch, out);
  }
}

}  // namespace

void Gcont::awake() {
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
  time = localDate();
}

// A second controller is on its way out; it must not act before the frame ends.
bool Gcont::isInstance() const { return instance_.get() == this; }

void Gcont::start() {
  if (!isInstance()) return;
  eng::SettingsStore& st = eng::playerPrefs();
  eventCon* ec = eventCon::instance();

  if (titleRateme) activate("Canvas/title/ratemeTitle");

  if (auto text = eng::Resources::loadText("objPosi")) {
    textAsset = std::move(*text);
  } else {
    eng::log::error("the stage layout 'objPosi' was not found; no stage can be built");
    textAsset.clear();
  }
  xmlDoc = eng::XmlDocument::parse(textAsset, "objPosi");
  if (!xmlDoc->ok() && !textAsset.empty()) eng::log::error("stage layout: {}", xmlDoc->error().message());

  tsn = st.getString(prefs::kTemaStgN);
  const ZoneAndStage id = splitStageId(tsn);
  temaN = id.zone;
  newstg = id.stage;

  ybBreakN = st.getInt(prefs::kYbBreakN);
  difficulty = st.getInt(prefs::kDifficulty);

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
    if (auto n = eng::parseInt(text); n && ec) {
      ec->stgn = *n;
      if (*n <= eventCon::kTopStageCap) ec->stgnTop = *n;
    } else {
      eng::log::error("authoring mode: stageNum.stgn '{}' is not a whole number", text);
    }
    activate("rollCam", false);
  } else if (ec) {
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
  if (isInstance() && eng::Input::getKeyDown(eng::Key::Escape)) backArw();
}

void Gcont::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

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
    if (!ec || ec->playCount <= 0) return;
    imsicoinn = 0;
    eng::Time::setTargetFrameRate(-1);
    ec->DtsaveTt();
    bPause = true;
    return;
  }
  if (!bPause) return;
  if (!eng::find("title") && !eng::find("retry")) activate("CanvasTop/timeStopper");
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
  if (eng::findWithTag("vcamEvt")) scene::call(scene::instanceOf("camChange"), "vcamEvt");
}

eng::Routine Gcont::vcrecam() {
  eventCon* ec = eventCon::instance();
  if (!ec || !ec->vcamAct || con_mode == 5) co_return;
  co_await eng::waitRealSeconds(5);
  ec = eventCon::instance();
  if (!ec || !ec->vcamAct) co_return;
  eng::Component* cc = scene::instanceOf("camChange");
  const auto busy = scene::field(cc, "drRtmc");
  if (!(busy && busy->is_boolean() && busy->get<bool>())) scene::call(cc, "rtMainCam");
  ec->vcamAct = false;
}

void Gcont::IntroMvOnOff() {
  scene::playUiSound(eng::find("CanvasTop"), "bt1");
  if (auto on = scene::toggleIsOn(eng::find("CanvasTop/settingBox/ToggleIntroMv")))
    eng::playerPrefs().setInt(prefs::kIntroMv, *on ? 0 : 1);
}

void Gcont::dlystt() {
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
  if (auto* ps = piece->getComponent<eng::ParticleSystem>()) {
    if (auto* r = colObj->getComponent<eng::MeshRenderer>()) ps->material = r->sharedMaterial();
  }
  eng::GameObject* debris = eng::instantiate(*piece, spawnPosi, transform().rotation(), bas ? &bas->transform() : nullptr);
  // The authored size belongs to a positive height; anything else would divide by zero.
  if (!(dftSize > 0)) {
    eng::log::error("Rubble: reference height {} is not positive; debris keeps its authored size", dftSize);
    return;
  }
  const float ratio = colObj->transform().lossyScale().y / dftSize;
  for (auto* ps : debris->getComponentsInChildren<eng::ParticleSystem>(true)) {
    ps->startSizeMultiplier *= ratio;
    const double count = std::floor(static_cast<double>(ratio) * ps->maxParticles);
    ps->maxParticles = static_cast<int>(std::clamp(count, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
  }
}

eng::Routine Gcont::ending() {
  activate("Canvas/fader");
  co_await eng::waitRealSeconds(1);
  rxml(99999);
  scene::call(eng::find("fader"), "kel_fader", "fadeOut");
  activate("Canvas/credit");
  activate("cNi/TextCong");
}

void Gcont::rxml(int stgN) {
  eventCon* ec = eventCon::instance();
  if (ec && ec->zoneN == 0) ec->stgnImsi = stgN;
  chelMode = temaN == "999";
  rxmling = true;
  smUisX();
  if (title) title->setActive(true);
  stopAllRoutines();
  mbCrack = false;
  if (ec) ec->isPressed = false;

  if (bas) {
    std::vector<eng::GameObject*> built;
    collectActiveDescendants(bas->transform(), built);
    // Renamed first so that look-ups later in this frame no longer find them.
    for (eng::GameObject* obj : built) obj->setName(obj->name() + "**");
    for (eng::GameObject* obj : built) eng::destroy(obj);
  }
  if (ec) {
    ec->bcoinTt = 0;
    ec->clrCond = 0;
  }
  if (eng::Time::timeScale() != tScale) eng::Time::setTimeScale(tScale);
  if (eng::Camera* cam = mainCamera()) cam->fieldOfView = mainFov;
  rr_cModeLoaderN = 0;
  if (tsn.empty()) tsn = "0-0";
  if (inConstruction) {
    if (auto* sn = scene::componentOf(eng::find("stageNum"), "stageNum")) tsn = static_cast<stageNum*>(sn)->stgn;
  }
  if (ec) ec->clrr = false;
  imsicoinn = 0;

  scene::setText(warpn, chelMode ? "∞" : std::to_string(stgN));
  if (warpn) {
    if (eng::GameObject* blur = warpn->child("wBlur")) blur->setActive(true);
  }
  activate("inGaUi", false);
  rxmling = false;
  fstt = true;
  TemaNLv = 0;
}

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
      .field("textAsset", &Gcont::textAsset)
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
      .method("rxml", &Gcont::rxml);
}

}  // namespace game
