/*
 * Turns the XML children of a stage, base or course selection into LayoutElement values plus a
 * list of problems. readStage and readBase select nodes by path and hand them to readElements,
 * which walks them in document order and carries a growing set of names that later elements may
 * use as parents. readElement classifies each name first, because the kind decides which fields
 * are read, then reads them through a FieldReader. A fault adds a problem and clears the element's
 * ok flag, but the element stays in the result so that callers can match it to its problems by
 * index.
 */
#include "src/stage/LayoutRules.h"

#include "engine/core/Numbers.h"

namespace game {
namespace {

// Collects the problems of one element while its fields are read.
class FieldReader {
public:
  FieldReader(const eng::XmlNode& node, LayoutElement& element, const std::string& stageId,
              std::vector<LayoutProblem>& problems)
      : node_(node), element_(element), stageId_(stageId), problems_(problems) {}

  // Severity keeps its default, error. The name and index are copied from the element here, so
  // both must be set before the first field is read.
  void fail(std::string field, std::string message) {
    problems_.push_back({stageId_, element_.name, element_.index, std::move(field), std::move(message)});
    element_.ok = false;
  }

  bool present(std::string_view field) const { return node_.childText(field).has_value(); }

  float requiredFloat(std::string_view field) {
    // A missing or unreadable number yields 0 after the problem is noted, so reading goes on and
    // one pass gathers the faults of all the fields.
    const eng::XmlNumber<float> n = node_.childFloat(field);
    if (n.isAbsent()) fail(std::string(field), "required field is missing");
    if (n.isInvalid()) fail(std::string(field), notANumber(n.text()));
    return n.valueOr(0.0f);
  }

  // Read one after another: the order of a constructor's arguments is the
  // compiler's choice, and the problems must come out the same everywhere.
  eng::Vec3 requiredVec3(std::string_view x, std::string_view y, std::string_view z) {
    const float vx = requiredFloat(x);
    const float vy = requiredFloat(y);
    const float vz = requiredFloat(z);
    return {vx, vy, vz};
  }

  int requiredInt(std::string_view field) {
    const eng::XmlNumber<int> n = node_.childInt(field);
    if (n.isAbsent()) fail(std::string(field), "required field is missing");
    if (n.isInvalid()) fail(std::string(field), "is not a whole number: \"" + n.text() + "\"");
    return n.valueOr(0);
  }

private:
  static std::string notANumber(const std::string& text) { return "is not a number: \"" + text + "\""; }

  const eng::XmlNode& node_;
  LayoutElement& element_;
  const std::string& stageId_;
  std::vector<LayoutProblem>& problems_;
};

// Scale is all or nothing: with none of the three fields it stays unset. A partial scale gives a
// single problem, and when sy and sz are both missing only sy is named.
void readScale(FieldReader& r, LayoutElement& e) {
  const bool hasX = r.present("sx"), hasY = r.present("sy"), hasZ = r.present("sz");
  if (!hasX && !hasY && !hasZ) return;
  if (!hasX) {
    r.fail("sx", "sy/sz are given without sx");
    return;
  }
  if (!hasY || !hasZ) {
    r.fail(hasY ? "sz" : "sy", "sx is given, so sx, sy and sz are all required");
    return;
  }
  e.scale = r.requiredVec3("sx", "sy", "sz");
}

// The field must be present even on a plain group, where it may be empty; childNum then stays
// unset and the builder leaves its current merge target alone.
void readChildNum(const eng::XmlNode& node, FieldReader& r, LayoutElement& e) {
  const std::optional<std::string> text = node.childText("childNum");
  if (!text) {
    r.fail("childNum", "required on groups (a number for \"set_M\" groups, else empty)");
    return;
  }
  const bool merged = e.kind == ElementKind::mergeGroup;
  if (text->empty()) {
    if (merged) r.fail("childNum", "a \"set_M\" group needs the number of its template children");
    return;
  }
  const std::optional<int> n = eng::parseInt(*text);
  if (!n) {
    r.fail("childNum", "is not a whole number: \"" + *text + "\"");
    return;
  }
  // The merge counter is raised before it is compared, so 0 would never merge.
  if (merged && *n < 1) {
    r.fail("childNum", "must be at least 1, got " + *text);
    return;
  }
  e.childNum = *n;
}

// A missing or empty "ortho" keeps the CameraSettings defaults. Only the exact text "False" asks
// for a perspective camera and needs "foview"; other text means orthographic and needs
// "orthosize".
void readCamera(const eng::XmlNode& node, FieldReader& r, LayoutElement& e) {
  CameraSettings cam;
  const std::optional<std::string> ortho = node.childText("ortho");
  if (ortho && !ortho->empty()) {
    if (*ortho == "False") {
      cam.fieldOfView = r.requiredFloat("foview");
    } else {
      cam.orthographic = true;
      cam.orthographicSize = r.requiredFloat("orthosize");
    }
  }
  e.camera = cam;
}

}  // namespace

const char* kindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::skipped: return "skipped";
    case ElementKind::group: return "group";
    case ElementKind::mergeGroup: return "merge group";
    case ElementKind::car: return "car";
    case ElementKind::marble: return "marble";
    case ElementKind::collector: return "collected template";
    case ElementKind::templated: return "template";
    case ElementKind::controller: return "controller";
    case ElementKind::mainCamera: return "main camera";
    case ElementKind::sceneObject: return "scene object";
    case ElementKind::none: return "none";
  }
  return "none";
}

LayoutRules::LayoutRules(NameSet templates, ObjectQuery sceneObjectExists)
    : templates_(std::move(templates)), sceneObjectExists_(std::move(sceneObjectExists)) {}

// The order of the tests decides: decor is skipped in the stage pass only, group prefixes come
// before templates, and "rr_Car", "ms" and "marble" are special only in their own pass. In a
// course slice "rr_Car" is thus a plain template.
ElementKind LayoutRules::classify(std::string_view name, LayoutPass pass) const {
  const bool stage = pass == LayoutPass::stage;
  if (stage && isSkippedName(name)) return ElementKind::skipped;
  if (isGroupName(name)) return isMergeGroupName(name) ? ElementKind::mergeGroup : ElementKind::group;
  // A template wins over a scene object of the same name.
  if (hasTemplate(name)) {
    if (stage && name == "rr_Car") return ElementKind::car;
    if (stage && name == "ms") return ElementKind::collector;
    if (pass == LayoutPass::base && name == "marble") return ElementKind::marble;
    return ElementKind::templated;
  }
  if (hasSceneObject(name)) {
    if (name == "Gcont") return ElementKind::controller;
    if (name == "MainCamera") return ElementKind::mainCamera;
    return ElementKind::sceneObject;
  }
  return ElementKind::none;
}

// Modes 0 and -1 share one base; another mode is computed, so mode 3 gives 3 * 1000 + 10000,
// "s13000".
std::optional<std::string> LayoutRules::baseElementName(int mode) {
  if (mode == 5 || mode == 11) return std::nullopt;
  if (mode == 0 || mode == -1) return "s11001";
  // Wide arithmetic: a corrupt mode must not overflow into another base's number.
  return "s" + std::to_string(static_cast<long long>(mode) * 1000 + 10000);
}

// With five zones the pass runs for zoneN 0 to 3. With no zones the test is 0 < -1, so no base is
// built.
bool LayoutRules::basePassRuns(int mode, int zoneN, int zoneCount) {
  return mode != 5 && mode != 11 && zoneN < zoneCount - 1;
}

LayoutReading LayoutRules::readStage(const eng::XmlDocument& doc, std::string_view stageId) const {
  return readElements(doc.selectNodes("objectPosi/s" + std::string(stageId)), std::string(stageId), LayoutPass::stage);
}

LayoutReading LayoutRules::readBase(const eng::XmlDocument& doc, int mode, const NameSet& builtBefore) const {
  const std::optional<std::string> name = baseElementName(mode);
  if (!name) return {};
  // The leading "s" is dropped from the id because LayoutProblem::format puts it back.
  return readElements(doc.selectNodes("objectPosi/" + *name), name->substr(1), LayoutPass::base, builtBefore);
}

LayoutReading LayoutRules::readElements(const std::vector<eng::XmlNode>& selected, std::string stageId,
                                        LayoutPass pass, NameSet builtBefore) const {
  LayoutReading out;
  out.stageId = std::move(stageId);
  out.found = !selected.empty();
  // The index is not restarted for a second element of the same id, since problems are matched to
  // elements by this number alone.
  int index = 0;
  for (const eng::XmlNode& stage : selected)
    for (const eng::XmlNode& child : stage.children()) {
      LayoutElement e = readElement(child, ++index, out.stageId, pass, builtBefore, out.problems);
      // The name is entered only after the element has been read, so an element cannot count as
      // its own parent, and a malformed group does not count as a parent for those after it.
      if (e.ok && (e.isGroup() || e.buildsTemplate())) builtBefore.insert(e.name);
      out.elements.push_back(std::move(e));
    }
  return out;
}

LayoutElement LayoutRules::readElement(const eng::XmlNode& node, int index, const std::string& stageId,
                                       LayoutPass pass, const NameSet& built,
                                       std::vector<LayoutProblem>& problems) const {
  LayoutElement e;
  e.name = std::string(node.name());
  e.index = index;
  e.node = node;
  e.kind = classify(e.name, pass);
  // Decor leaves here with ok still true, so it needs no coordinates and causes no problems.
  if (e.kind == ElementKind::skipped) return e;

  FieldReader r(node, e, stageId, problems);
  e.position = r.requiredVec3("x", "y", "z");
  e.euler = r.requiredVec3("rx", "ry", "rz");
  readScale(r, e);

  if (const std::optional<std::string> parent = node.childText("parentName"); parent && !parent->empty()) {
    e.parentName = *parent;
    // A course slice hangs an element whose parent is gone under "basic" instead.
    if (pass != LayoutPass::course && built.find(*parent) == built.end() && !hasSceneObject(*parent))
      r.fail("parentName", "names no object: \"" + *parent + "\" (a group must come before the elements it holds)");
  }

  if (e.isGroup()) readChildNum(node, r, e);
  // Braces evaluate the three reads from left to right, which keeps the order of their problems
  // fixed. In a base the controller is only moved, so these fields are not asked for.
  if (e.kind == ElementKind::controller && pass != LayoutPass::base)
    e.settings = StageSettings{r.requiredInt("mbNum"), r.requiredInt("mode"), r.requiredInt("clrNum")};
  if (e.kind == ElementKind::mainCamera) readCamera(node, r, e);
  return e;
}

}  // namespace game
