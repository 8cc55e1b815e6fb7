#pragma once
// The rules by which the stage builder reads a layout document: what each
// child element's name makes of it, which fields it needs, and which base
// element a stage mode takes. The builder and the layout checker share them,
// so a layout the checker passes builds without an error.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/XmlDocument.h"
#include "src/stage/LayoutElement.h"
#include "src/stage/LayoutProblem.h"

namespace game {

struct LayoutReading {
  std::string stageId;  // "3-12" for a stage, "11000" for a base
  bool found = false;   // some element of that id exists
  std::vector<LayoutElement> elements;
  std::vector<LayoutProblem> problems;
};

class LayoutRules {
public:
  using NameSet = std::set<std::string, std::less<>>;
  using ObjectQuery = std::function<bool(std::string_view name)>;

  // `templates`: the template names (files in assets/templates); `sceneObjectExists`
  // answers for objects the scene holds before the build.
  LayoutRules(NameSet templates, ObjectQuery sceneObjectExists);

  ElementKind classify(std::string_view name, LayoutPass pass) const;

  // Every element of "objectPosi/s" + id, in document order.
  LayoutReading readStage(const eng::XmlDocument& doc, std::string_view stageId) const;
  // The base element of `mode` (nothing for modes without one). `builtBefore`
  // names the objects the stage pass made, which base elements may name as parents.
  LayoutReading readBase(const eng::XmlDocument& doc, int mode, const NameSet& builtBefore = {}) const;
  // The core of both: the children of `selected` read with the rules of `pass`.
  LayoutReading readElements(const std::vector<eng::XmlNode>& selected, std::string stageId, LayoutPass pass,
                             NameSet builtBefore = {}) const;

  bool hasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }
  bool hasSceneObject(std::string_view name) const { return sceneObjectExists_ && sceneObjectExists_(name); }

  // "s11000" for mode 1, "s11001" for modes 0 and -1; nullopt for modes 5 and
  // 11, which take no base.
  static std::optional<std::string> baseElementName(int mode);
  // The base pass also waits for the last zone counter: it runs only while
  // zoneN < zoneCount - 1.
  static bool basePassRuns(int mode, int zoneN, int zoneCount);

  static bool isSkippedName(std::string_view name) { return name.size() > 6 && name.starts_with("ground"); }
  static bool isGroupName(std::string_view name) { return name.size() > 4 && name.starts_with("set_"); }
  static bool isMergeGroupName(std::string_view name) { return isGroupName(name) && name.starts_with("set_M"); }

private:
  LayoutElement readElement(const eng::XmlNode& node, int index, const std::string& stageId, LayoutPass pass,
                            const NameSet& built, std::vector<LayoutProblem>& problems) const;

  NameSet templates_;
  ObjectQuery sceneObjectExists_;
};

}  // namespace game
