/*
 * Builds a stage into the active scene in a fixed order: clear the old stage, build the stage
 * elements, build the base elements, then set up merging, weather, cameras, sky and title buttons.
 * The steps share state through the controller gc_ and the eventCon pointer ec_. The stage's
 * controller element sets con_mode, which later picks the base, the merge and the sky, so the
 * stage pass has to come first. Both passes read their whole selection through LayoutRules and
 * then send each well-formed element to buildElement; course slices enter there too, one element
 * at a time with a z offset.
 */
#include "src/stage/StageBuilder.h"

#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/game/stageNum.h"
#include "src/marble/MarbleScene.h"
#include "src/stage/MeshMerge.h"
#include "src/stage/ZoneCamera.h"

namespace game {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kClone = "(Clone)";
constexpr std::string_view kMarbleSkin = "marble";
constexpr std::string_view kCarAsAuthored = "rr_car_basic";

constexpr eng::Color kNightTint{0.22f, 0.27f, 0.57f};
constexpr eng::Color kSunsetTint{0.996f, 0.512f, 0.0f};
constexpr eng::Color kDayTint{0.921f, 0.757f, 0.636f};

// Objects are found by name during the build, so a copy called "rr_Car(Clone)" has to become
// "rr_Car". Each occurrence of the suffix is removed, not just the last.
void stripClone(eng::GameObject& obj) {
  std::string name = obj.name();
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
  if (name != obj.name()) obj.setName(std::move(name));
}

eng::GameObject* mainCameraObject() { return eng::findWithTag("MainCamera"); }

eng::Camera* mainCamera() {
  eng::GameObject* cam = mainCameraObject();
  return cam ? cam->getComponent<eng::Camera>() : nullptr;
}

void stopRoutinesOf(eng::Component* c) {
  if (c) c->stopAllRoutines();
}

// Fields of components from other subsystems, set by their data names.
void setField(eng::Component* c, std::string_view name, const Json& value) {
  // A missing component or field is passed over and a rejected value is only logged, so the build
  // goes on without the subsystem.
  if (!c) return;
  const eng::FieldInfo* f = c->typeInfo().field(name);
  if (!f) return;
  eng::LoadContext ctx = eng::LoadContext::runtime();
  try {
    f->set(*c, value, ctx);
  } catch (const eng::DataError& e) {
    eng::log::error("stage build: cannot set {}.{}: {}", c->typeInfo().name(), name, e.problem());
  }
}

eng::Animator* animatorOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Animator>() : nullptr; }

void enableAnimator(eng::GameObject* obj) {
  if (eng::Animator* a = animatorOf(obj)) a->setEnabled(true);
}

// Ends a title button's attention animation and leaves it at rest.
void stopAttention(eng::GameObject* obj) {
  if (eng::Animator* a = animatorOf(obj)) {
    a->setTrigger("exit");
    a->rebind();
    a->setEnabled(false);
  }
}

void setImageButtonInteractable(eng::GameObject* bt, bool on) {
  eng::GameObject* image = bt ? bt->child("Image") : nullptr;
  if (eng::Button* b = image ? image->getComponent<eng::Button>() : nullptr) b->interactable = on;
}

void activate(eng::GameObject* obj, bool on = true) {
  if (obj) obj->setActive(on);
}

// The first active object at or below `root` carrying a component of `type`.
eng::GameObject* firstCarrier(eng::GameObject& root, const eng::TypeInfo& type) {
  // The search is depth first and tests the root before its children; an inactive object hides its
  // whole branch.
  if (!root.activeInHierarchy()) return nullptr;
  if (root.getComponent(type)) return &root;
  for (eng::Transform* ch : root.transform().children())
    if (eng::GameObject* found = firstCarrier(ch->gameObject(), type)) return found;
  return nullptr;
}

// The root itself is not listed, and an inactive object is left out together with everything below
// it. Parents come before their children.
void collectActiveDescendants(eng::Transform& root, std::vector<eng::GameObject*>& out) {
  for (eng::Transform* ch : root.children()) {
    if (!ch->gameObject().activeInHierarchy()) continue;
    out.push_back(&ch->gameObject());
    collectActiveDescendants(*ch, out);
  }
}

// Writes the sky tint where the material has one; the fog follows it.
void tintSky(eng::Material& m, eng::Color c) {
  // Only the first property found is written, "_Tint" before "_SkyTint". With neither, the fog
  // colour stays as it was too.
  for (const char* property : {"_Tint", "_SkyTint"})
    if (m.hasProperty(property)) {
      m.setColor(property, c);
      eng::RenderSettings::setFogColor(c);
      return;
    }
}

}  // namespace

StageBuilder::StageBuilder(Gcont& gc, Clock clock) : gc_(gc), clock_(std::move(clock)) {
  // The default clock reads gc_.time anew at each call and falls back to the calendar's today when
  // that text is no date. It captures this, so the builder must stay in place while the clock is
  // in use.
  if (!clock_)
    clock_ = [this] { return parseDate(gc_.time).value_or(eng::Calendar::today()); };
}

std::optional<StageBuilder::Date> StageBuilder::parseDate(std::string_view text) { return eng::Calendar::parse(text); }

// Besides the four fixed numbers this holds for multiples of five from 110 up to the top stage:
// with stgnTop 120, that is 110, 115 and 120 but not 125. For these the camera set by the stage
// pass is not overridden by the base.
bool StageBuilder::skipsBaseCamera(int stgN, int stgnTop) {
  if (stgN == 33 || stgN == 60 || stgN == 100 || stgN == 113) return true;
  return stgN >= 110 && stgN % 5 == 0 && stgN <= stgnTop;
}

void StageBuilder::rxml(int stgN) {
  // Fetched afresh for each build and possibly null, which is why the later steps test it before
  // use.
  ec_ = eventCon::instance();
  reset(stgN);
  const LayoutRules::NameSet built = stagePass();
  basePass(stgN, built);
  mergeAndWeather();
  camerasAndTitle();
  sky();
  titlePreparation(stgN);
}

void StageBuilder::reset(int stgN) {
  if (ec_ && ec_->zoneN == 0) ec_->stgnImsi = stgN;
  gc_.chelMode = gc_.temaN == "999";
  // Stays true until titlePreparation clears it near the end of the build.
  gc_.rxmling = true;

  gc_.smUisX();
  activate(gc_.title);

  // Routines still running from the last stage are stopped before its objects are removed below,
  // as they could otherwise go on acting on them.
  gc_.stopAllRoutines();
  stopRoutinesOf(scene::componentOf(eng::find("ballTg"), "BallTg"));
  if (eng::Component* shake = scene::componentOf(mainCameraObject(), "camShake")) {
    shake->stopAllRoutines();
    setField(shake, "shaking", false);
  }
  stopRoutinesOf(scene::instanceOf("camChange"));
  // A tagged boss is driven by a "boss" component or, failing that, a "buildUp_boss"; only the one
  // found first is stopped.
  for (eng::GameObject* boss : eng::findAllWithTag("boss")) {
    eng::Component* c = scene::componentOf(boss, "boss");
    stopRoutinesOf(c ? c : scene::componentOf(boss, "buildUp_boss"));
  }
  if (const eng::TypeInfo* portal = eng::TypeRegistry::find("portal"))
    for (eng::Component* c : eng::Scene::active().findComponents(*portal)) c->stopAllRoutines();

  gc_.mbCrack = false;
  if (ec_) ec_->isPressed = false;

  if (gc_.bas) {
    std::vector<eng::GameObject*> old;
    // The list is complete before any name changes or object goes, so neither loop walks a
    // hierarchy it is altering.
    collectActiveDescendants(gc_.bas->transform(), old);
    // Renamed first: the old stage stays until the frame ends and must not answer look-ups made by this build.
    for (eng::GameObject* obj : old) obj->setName(obj->name() + "**");
    for (eng::GameObject* obj : old) eng::destroy(obj);
  }

  if (ec_) {
    ec_->bcoinTt = 0;
    ec_->clrCond = 0;
  }
  if (gc_.vcMain)
    if (auto* vcam = gc_.vcMain->getComponent<eng::VirtualCamera>(); vcam && vcam->enabled()) vcam->setEnabled(false);
  activate(eng::findWithTag("evtCam"), false);

  if (eng::Time::timeScale() != gc_.tScale) eng::Time::setTimeScale(gc_.tScale);
  // Restored before the passes run, so that a "MainCamera" element of the new layout can still set
  // its own field of view.
  if (eng::Camera* cam = mainCamera()) cam->fieldOfView = gc_.mainFov;
  gc_.rr_cModeLoaderN = 0;

  // An empty stage name falls back to "0-0", which makes stagePass select "objectPosi/s0-0". In
  // construction mode the stageNum object's value replaces either.
  if (gc_.tsn.empty()) gc_.tsn = "0-0";
  if (gc_.inConstruction)
    if (auto* sn = scene::componentOf(eng::find("stageNum"), "stageNum")) gc_.tsn = static_cast<stageNum*>(sn)->stgn;
  if (ec_) ec_->clrr = false;

  if (gc_.projectRR) {
    // The stored reference wins; the search by name is only the fallback.
    eng::Component* pad = gc_.camTcon ? gc_.camTcon.get() : scene::componentOf(eng::find("camTouchCon"), "camTouchCon");
    if (pad) {
      setField(pad, "oneroteZ", false);
      setField(pad, "mouseDistance", Json::array({0, 0, 0}));
      pad->stopAllRoutines();
      setField(pad, "rrCarSpd", 0);
      setField(pad, "mdz", 0);
      setField(pad, "conOk", false);
    }
  }
}

LayoutRules StageBuilder::rulesFor(const std::vector<eng::XmlNode>& selected) const {
  // Only names that occur in this selection are tested, so the set is not a list of all templates.
  // Scene objects are asked for live while the selection is read, so the base pass also sees what
  // the stage pass has built.
  LayoutRules::NameSet templates;
  for (const eng::XmlNode& stage : selected)
    for (const eng::XmlNode& child : stage.children()) {
      const std::string_view name = child.name();
      if (templates.find(name) == templates.end() && eng::Templates::find(name)) templates.emplace(name);
    }
  return LayoutRules(std::move(templates), [](std::string_view name) { return eng::find(name) != nullptr; });
}

void StageBuilder::report(const LayoutProblem& p, bool once) const {
  const std::string message =
      "stage build: " + p.format(gc_.xmlDoc ? gc_.xmlDoc->sourceName() : std::string("objPosi"));
  // The text serves as its own key, so a repeated fault is logged once while a different one still
  // gets through.
  if (once) {
    eng::log::errorOnce(message, message);
  } else {
    eng::log::error("{}", message);
  }
}

void StageBuilder::reportFirstProblem(const LayoutReading& reading, const LayoutElement& e, bool once) const {
  // Only the element's first error is logged; warnings are passed over, and the general message
  // below covers an element with no recorded error.
  for (const LayoutProblem& p : reading.problems)
    if (p.index == e.index && p.isError()) {
      report(p, once);
      return;
    }
  report({reading.stageId, e.name, e.index, "", "malformed element"}, once);
}

void StageBuilder::reportMalformedOnce(const LayoutReading& reading, const LayoutElement& e) const {
  reportFirstProblem(reading, e, true);
}

void StageBuilder::buildCourseElement(const LayoutElement& e, std::string_view stageId, float zOffset) {
  stageId_ = stageId;
  // The shift is made on a copy, so the caller can place the same element again at another offset:
  // z 20 with an offset of 540 lands at 560.
  LayoutElement along = e;
  along.position.z += zOffset;
  buildElement(along, LayoutPass::course);
}

LayoutRules::NameSet StageBuilder::stagePass() {
  // Read once here and used again by basePass, so car and marble take the same skin within a
  // build.
  skin_ = eng::playerPrefs().getString(prefs::kMarbleN);
  stageId_ = gc_.tsn;
  std::vector<eng::XmlNode> selected;
  if (gc_.xmlDoc) selected = gc_.xmlDoc->selectNodes("objectPosi/s" + gc_.tsn);
  gc_.nodes = selected;
  // The whole stage is read before its first element is built. Parents are therefore checked by
  // name here, and looked up as real objects later in buildElement.
  const LayoutReading reading = rulesFor(selected).readElements(selected, stageId_, LayoutPass::stage);
  LayoutRules::NameSet built;
  for (const LayoutElement& e : reading.elements) {
    if (e.kind == ElementKind::skipped) continue;
    if (!e.ok) {
      reportFirstProblem(reading, e);
      continue;
    }
    buildElement(e, LayoutPass::stage);
    // Scene objects need no entry, because the rules for the base pass find them by asking the
    // scene.
    if (e.isGroup() || e.buildsTemplate()) built.insert(e.name);
  }
  return built;
}

void StageBuilder::basePass(int stgN, const LayoutRules::NameSet& builtInStage) {
  const int zoneCount = ec_ ? static_cast<int>(ec_->zones.size()) : 0;
  const int zoneN = ec_ ? ec_->zoneN : 0;
  // con_mode is what the stage's controller element has just set, or the value from before if the
  // stage had none.
  if (!LayoutRules::basePassRuns(gc_.con_mode, zoneN, zoneCount)) return;
  const std::optional<std::string> base = LayoutRules::baseElementName(gc_.con_mode);
  if (!base || !gc_.xmlDoc) return;
  const std::vector<eng::XmlNode> selected = gc_.xmlDoc->selectNodes("objectPosi/" + *base);
  stageId_ = base->substr(1);
  gc_.nodes = selected;
  const LayoutReading reading =
      rulesFor(selected).readElements(selected, stageId_, LayoutPass::base, builtInStage);
  const bool skipCamera = skipsBaseCamera(stgN, ec_ ? ec_->stgnTop : 0);
  for (const LayoutElement& e : reading.elements) {
    // Tested before ok, so a malformed camera element that would be skipped anyway is not reported
    // either.
    if (skipCamera && e.name == "MainCamera") continue;
    if (!e.ok) {
      reportFirstProblem(reading, e);
      continue;
    }
    buildElement(e, LayoutPass::base);
  }
}

void StageBuilder::buildElement(const LayoutElement& e, LayoutPass pass) {
  gc_.x = e.position.x;
  gc_.y = e.position.y;
  gc_.z = e.position.z;
  gc_.rx = e.euler.x;
  gc_.ry = e.euler.y;
  gc_.rz = e.euler.z;
  // Without a scale the controller's sx, sy and sz keep the values of an earlier element, so
  // e.scale is what tells whether this one has a scale.
  if (e.scale) {
    gc_.sx = e.scale->x;
    gc_.sy = e.scale->y;
    gc_.sz = e.scale->z;
  }

  eng::Transform* parent = gc_.bas ? &gc_.bas->transform() : nullptr;
  if (!e.parentName.empty()) {
    eng::GameObject* named = eng::find(e.parentName);
    // A course slice may lack the parent its element names, so the element goes under bas. In the
    // other passes a missing parent is reported and nothing is built.
    if (!named && pass == LayoutPass::course) {
      named = gc_.bas.get();
    } else if (!named) {
      report({stageId_, e.name, e.index, "parentName", "names no object: \"" + e.parentName + "\""});
      return;
    }
    parent = named ? &named->transform() : nullptr;
  }
  gc_.parentT = parent;

  if (e.isGroup()) {
    eng::GameObject* group = eng::Scene::active().createObject(e.name, e.position, eng::quatFromEuler(e.euler));
    // A base group ignores its scale. Elsewhere it is set before the group is attached, and
    // attaching keeps the world placement.
    if (pass != LayoutPass::base && e.scale) group->transform().setLocalScale(*e.scale);
    group->transform().setParent(parent, true);
    // This sets the shared target that finishTemplate counts towards. A group with an empty
    // childNum leaves the earlier target standing.
    if (e.childNum) Gcont::childNumber = *e.childNum;
    return;
  }

  if (e.buildsTemplate()) {
    // On failure gc_.go may still refer to an earlier object, so the finishing steps must not run.
    if (!buildTemplate(e, pass, parent)) return;
    finishTemplate(e);
    // The name can be compared only after finishTemplate has stripped the clone suffix.
    if (pass == LayoutPass::stage && gc_.go && gc_.go->name() == "ms") {
      // The first "ms" creates the collector and later ones join it; a collector found in the
      // scene is adopted when the controller holds no reference yet.
      if (!eng::find("mss")) {
        gc_.mss = eng::Scene::active().createObject("mss");
      } else if (!gc_.mss) {
        gc_.mss = eng::find("mss");
      }
      gc_.go->transform().setParent(&gc_.mss->transform(), true);
    }
    return;
  }

  // Looked up now, not when the layout was read: earlier elements may have made it.
  if (eng::GameObject* obj = eng::find(e.name)) placeSceneObject(e, *obj, pass);
}

eng::GameObject* StageBuilder::buildTemplate(const LayoutElement& e, LayoutPass pass, eng::Transform* parent) {
  const eng::Quat rotation = eng::quatFromEuler(e.euler);
  std::string templateName = e.name;
  // The car as authored carries the default marble, so outside the car it is the default marble.
  if (pass == LayoutPass::base && e.kind == ElementKind::marble && !skin_.empty() && skin_ != kMarbleSkin &&
      skin_ != kCarAsAuthored)
    templateName = skin_;
  // Only the skin "rr_car_basic" leaves the car's own rider in place. The skin "marble" does
  // replace it, though for a base marble it means the unchanged template.
  const bool skinnedCar =
      pass == LayoutPass::stage && e.kind == ElementKind::car && !skin_.empty() && skin_ != kCarAsAuthored;

  const eng::GameObject* source = eng::Templates::find(templateName);
  const eng::GameObject* skin = skinnedCar ? eng::Templates::find(skin_) : nullptr;
  // Both templates are checked before anything is created, so a missing skin never leaves a
  // half-made car behind.
  if (!source || (skinnedCar && !skin)) {
    report({stageId_, e.name, e.index, prefs::kMarbleN, "the chosen marble skin \"" + skin_ + "\" has no template"});
    return nullptr;
  }

  eng::GameObject* go = eng::instantiate(*source, e.position, rotation, parent);
  if (pass == LayoutPass::base && e.kind == ElementKind::marble) marble::seatOnLauncherLayer(*go);
  gc_.go = go;
  if (skinnedCar) {
    // The skin takes the place of the rider the car comes with, on the floor below the car's pivot.
    eng::Vec3 seat = e.position;
    // Without an active rider in the car, the skin is seated at the element's own position. The
    // rider's position is read before it is destroyed.
    if (const eng::TypeInfo* balls = eng::TypeRegistry::find("balls"))
      if (eng::GameObject* rider = firstCarrier(*go, *balls)) {
        seat = rider->transform().position();
        eng::destroy(rider);
      }
    // Made a child of the car, so the skin moves along with it.
    eng::GameObject* goo = eng::instantiate(*skin, seat, rotation, &go->transform());
    stripClone(*goo);
    gc_.goo = goo;
  }
  return go;
}

void StageBuilder::finishTemplate(const LayoutElement& e) {
  eng::GameObject* go = gc_.go;
  if (!go) return;
  stripClone(*go);
  // The scale has to be in place before the merge below, which bakes each piece's world matrix
  // into the combined mesh.
  if (e.scale) go->transform().setLocalScale(*e.scale);
  if (!e.parentName.starts_with("set_M")) return;
  // One counter serves all merge groups, so the children of one group must be finished before
  // those of the next begin. With childNum 3 the count goes 1, 2, 3; the third child starts the
  // merge, which replaces the group with merged objects under the group's own parent, and the
  // count returns to 0.
  ++Gcont::childcount;
  if (Gcont::childcount != Gcont::childNumber) return;
  if (eng::Transform* group = go->transform().parent()) MeshMerge::mergeit(group->gameObject(), true, group->parent());
  Gcont::childcount = 0;
}

void StageBuilder::placeSceneObject(const LayoutElement& e, eng::GameObject& obj, LayoutPass pass) {
  // A slice takes only the controller's settings; scene objects keep their place and the camera
  // its values.
  if (pass == LayoutPass::course) {
    if (e.kind == ElementKind::controller && e.settings) applySettings(*e.settings);
    return;
  }
  obj.transform().setPosition(e.position);
  obj.transform().setEulerAngles(e.euler);
  if (e.kind == ElementKind::controller && pass == LayoutPass::stage && e.settings) applySettings(*e.settings);
  if (e.kind != ElementKind::mainCamera || !e.camera) return;
  if (auto* cam = obj.getComponent<eng::Camera>()) {
    // Only the size that belongs to the chosen projection is written; the other keeps its old
    // value.
    cam->orthographic = e.camera->orthographic;
    if (e.camera->orthographic) {
      cam->orthographicSize = e.camera->orthographicSize;
    } else {
      cam->fieldOfView = e.camera->fieldOfView;
    }
  }
  // In the stage pass the zone's camera place overrides the position and angles set above. In the
  // base pass those of the element stand.
  if (pass == LayoutPass::stage) {
    const CameraPlace place = zoneCamera(gc_.temaN);
    obj.transform().setPosition(place.position);
    obj.transform().setEulerAngles(place.euler);
  }
}

void StageBuilder::applySettings(const StageSettings& settings) {
  gc_.con_mbNum = settings.mbNum;
  gc_.con_mode = settings.mode;
  gc_.con_clrNum = settings.clrNum;
}

void StageBuilder::mergeAndWeather() {
  const int zoneN = ec_ ? ec_->zoneN : 0;
  // In mode 3 or zone 3 the collected "ms" pieces are merged and the collector destroyed, and snow
  // is possible in any month.
  if (gc_.con_mode == 3 || zoneN == 3) {
    if (eng::find("ms")) {
      eng::GameObject* collector = gc_.mss ? gc_.mss.get() : eng::find("mss");
      if (collector) MeshMerge::mergeit(*collector, true, gc_.bas ? &gc_.bas->transform() : nullptr);
    }
    decideSnow();
    return;
  }
  const int month = clock_().month;
  // Elsewhere snow is possible from December to February or when snowNow is set; otherwise the
  // snowfall object is switched off.
  if (gc_.snowNow || month == 12 || month == 1 || month == 2) {
    decideSnow();
    return;
  }
  eng::GameObject* weather = gc_.weather ? gc_.weather.get() : eng::find("weather");
  activate(weather ? weather->child("ETF_Snowfall") : nullptr, false);
}

void StageBuilder::decideSnow() {
  const Date today = clock_();
  const bool christmas = today.month == 12 && (today.day == 24 || today.day == 25);
  // On 24 and 25 December it snows without a draw. On other days one of the three values 0 to 2
  // brings snow, a chance of one in three.
  const bool snowing = christmas || eng::Random::global().rangeInclusive(0, 2) == 0;
  eng::GameObject* weather = gc_.weather ? gc_.weather.get() : eng::find("weather");
  eng::GameObject* snow = weather ? weather->child("ETF_Snowfall") : nullptr;
  if (!snow) return;
  eng::GameObject* flake = snow->child("Snowflake");
  const bool withChildren = flake && flake->getComponent<eng::ParticleSystem>();
  // The object is made active before its particles are played. Without snow it is not switched off
  // here; only its particle system is stopped.
  if (snowing) snow->setActive(true);
  if (auto* ps = snow->getComponent<eng::ParticleSystem>()) {
    if (snowing) {
      ps->play(withChildren);
    } else {
      ps->stop(withChildren);
    }
  }
}

void StageBuilder::camerasAndTitle() {
  eng::GameObject* cam = mainCameraObject();
  // Noted after both passes, when the camera has reached its final place; the virtual camera is
  // then moved to the same point.
  if (cam && ec_) ec_->mainCampo = cam->transform().position();
  if (gc_.vcMain && ec_ && !eng::approxEqual(gc_.vcMain->transform().position(), ec_->mainCampo))
    gc_.vcMain->transform().setPosition(ec_->mainCampo);

  eng::Component* pad = gc_.camTcon ? gc_.camTcon.get() : scene::componentOf(eng::find("camTouchCon"), "camTouchCon");
  setField(pad, "mbfwtpp", true);

  // With the title showing, the build only starts its idle motion, the car's animator or the roll
  // camera. In play, mode 10 starts the boss music and each mode but 0 starts the camera event
  // routine.
  if (gc_.title && gc_.title->activeInHierarchy()) {
    if (gc_.projectRR) {
      enableAnimator(eng::find("rr_Car"));
    } else {
      activate(eng::find("Cams/rollCam"));
    }
  } else {
    if (gc_.con_mode == 10) scene::call(&gc_.gameObject(), "bgm", "play", Json::array({"boss"}));
    if (gc_.con_mode != 0) gc_.startRoutine("ckVcamEvt", gc_.ckVcamEvt());
  }
  gc_.imsicoinn = 0;

  if (eng::GameObject* input = eng::find("inputCamera"); input && cam) {
    // Pitch is fixed at 90 degrees while the other two angles follow the main camera.
    const eng::Vec3 e = cam->transform().eulerAngles();
    input->transform().setEulerAngles({90, e.y, e.z});
  }
  if (gc_.vcMain && ec_) {
    gc_.vcMain->transform().setPosition(ec_->mainCampo);
    gc_.vcMain->transform().setRotation(ec_->mainCamQu);
  }
}

void StageBuilder::sky() {
  // Gives null for a missing material and warns once per index. The callers then keep the present
  // sky but still update chanSkybx.
  const auto material = [this](size_t i) -> eng::Material* {
    if (i < gc_.skyboxm.size() && gc_.skyboxm[i]) return gc_.skyboxm[i].get();
    eng::log::warnOnce("stage-sky-" + std::to_string(i),
                       "stage build: the controller has no sky material " + std::to_string(i) + "; the sky stays");
    return nullptr;
  };
  if (gc_.con_mode == 12) {
    const int last = static_cast<int>(gc_.skyboxm.size()) - 1;
    // Index 0 is the ordinary sky and is not drawn: four materials give a draw from 1 to 3. With
    // fewer than two the index is 1, which ends in the warning.
    const int i = last >= 1 ? eng::Random::global().rangeInclusive(1, last) : 1;
    if (eng::Material* m = material(static_cast<size_t>(i))) {
      eng::RenderSettings::setSkybox(m);
      // Only indices 1 and 2 are tinted here; a higher one keeps its own colours and leaves the
      // fog alone.
      if (i == 1) tintSky(*m, kNightTint);
      if (i == 2) tintSky(*m, kSunsetTint);
    }
    gc_.chanSkybx = true;
  } else if (gc_.chelMode) {
    if (eng::Material* m = material(1)) {
      eng::RenderSettings::setSkybox(m);
      tintSky(*m, kNightTint);
    }
    // chanSkybx remembers that the sky was changed, so the next ordinary stage puts material 0
    // back once and those after it do nothing.
    gc_.chanSkybx = true;
  } else if (gc_.chanSkybx) {
    if (eng::Material* m = material(0)) {
      eng::RenderSettings::setSkybox(m);
      tintSky(*m, kDayTint);
    }
    gc_.chanSkybx = false;
  }
  eng::RenderSettings::setAmbientIntensity(1);
}

void StageBuilder::titlePreparation(int stgN) {
  eng::Random& rng = eng::Random::global();
  eng::SettingsStore& store = eng::playerPrefs();
  const int playTotal = ec_ ? ec_->playTotalCount : 0;
  const int playCount = ec_ ? ec_->playCount : 0;

  // One draw serves two choices: 0 and 1 change the colours, while 2 to 4 allow the item routine
  // further down, so both never happen in one build.
  const int r = rng.rangeInclusive(0, 4);
  if (r <= 1) {
    eng::Component* tint = scene::componentOf(&gc_.gameObject(), "bgcChan");
    scene::call(tint ? tint : scene::instanceOf("bgcChan"), "chc");
  }

  // imievaluN keeps the stage number the popup was last shown for, so building the same stage
  // again does not bring it up twice in a row.
  if (ec_ && store.getInt(prefs::kReqreviw) == 0 && (ec_->stgn == 6 || ec_->stgn == 9) && gc_.imievaluN != stgN) {
    activate(eng::find("CanvasTop/ratemePop"));
    gc_.imievaluN = stgN;
  }

  scene::setText(gc_.warpn, gc_.chelMode ? "∞" : std::to_string(stgN));
  if (gc_.warpn) activate(gc_.warpn->child("wBlur"));

  if (eng::findWithTag("weather"))
    if (eng::GameObject* weather = eng::find("weather")) weather->transform().setPosition(eng::vec3::zero);
  activate(eng::find("inGaUi"), false);

  eng::GameObject* itemBt = eng::find("itemIapBt");
  // The item button is animated only from the second play on, and then in one build out of three.
  if (rng.rangeInclusive(0, 2) != 0 || playTotal < 2) {
    stopAttention(itemBt);
  } else {
    enableAnimator(itemBt);
  }

  eng::GameObject* warpBt = eng::find("warpLvBt");
  // Once warpLved is set the button is put to rest, and its image is also made unclickable unless
  // the zone is "999".
  if (ec_ && ec_->warpLved) {
    stopAttention(warpBt);
    if (gc_.temaN != "999") setImageButtonInteractable(warpBt, false);
  } else {
    setImageButtonInteractable(warpBt, true);
    if (store.getInt(prefs::kWarpLvN) != 0 || playTotal < 3) {
      if (store.getInt(prefs::kTemaTopOk) == 1) {
        enableAnimator(warpBt);
        activate(eng::find("title/warpLvBt_explain"));
        scene::setTextKey(eng::find("warpLvBt_explainText"), "^warpLvBt_unknownArea");
      } else {
        // This relies on the item button having been decided above: in this branch the warp button
        // stays at rest while the other is animated, and otherwise is animated in half of the
        // builds.
        const eng::Animator* itemAnim = animatorOf(itemBt);
        if (rng.rangeInclusive(0, 1) != 0 || (itemAnim && itemAnim->enabled()) || playTotal < 3) {
          stopAttention(warpBt);
        } else {
          enableAnimator(warpBt);
        }
      }
    } else {
      enableAnimator(warpBt);
      activate(eng::find("title/warpLvBt_explain"));
    }
  }

  if (r > 1 && ((gc_.itsclr && playTotal >= 2 && playTotal <= 8) || (gc_.temaN == "2" && playTotal <= 2))) {
    // itsclr is cleared even when playCount is 0 and the routine does not start, so the chance is
    // used up either way.
    if (playCount != 0) gc_.startRoutine("itemiapcont", gc_.itemiapcont());
    gc_.itsclr = false;
  }

  // The flag is cleared after the call, so one score is reported once and not again at each build.
  if (ec_ && ec_->bsced) {
    scene::call(&gc_.gameObject(), "bestGpgs_sky", "reggpgs", Json::array({"bscore"}));
    ec_->bsced = false;
  }
  gc_.rxmling = false;

  if (playCount > 0 && eng::find("itemObInstPo")) scene::call(&gc_.gameObject(), "Gcont", "achieverr");
  // A missing eventCon counts as zero plays, so the start button is animated then as well.
  if (playTotal <= 2) enableAnimator(eng::find("startBt"));
  gc_.fstt = true;
  gc_.TemaNLv = 0;
}

}  // namespace game
