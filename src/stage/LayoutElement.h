#pragma once
// One child element of a stage or base layout, as the builder reads it.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/XmlDocument.h"

namespace game {

// Stage elements, base elements and the course slices a run loader copies
// follow slightly different name rules.
enum class LayoutPass { stage, base, course };

enum class ElementKind {
  skipped,      // "ground…" decor in a stage element
  group,        // "set_…": an empty object
  mergeGroup,   // "set_M…": merged once its childNum-th template child is built
  car,          // "rr_Car" in a stage element: the car with the chosen skin
  marble,       // "marble" in a base element: the chosen skin
  collector,    // "ms" in a stage element: goes into the root collector "mss"
  templated,    // any other template
  controller,   // the scene object "Gcont": marbles, mode and clear count
  mainCamera,   // the scene object "MainCamera": camera settings
  sceneObject,  // another existing scene object, moved into place
  none,         // nothing of that name: fields are read, nothing is built
};

const char* kindName(ElementKind kind);

// What the "Gcont" element hands to the controller.
struct StageSettings {
  int mbNum = 0;
  int mode = 0;
  int clrNum = 0;
};

struct CameraSettings {
  bool orthographic = false;
  float fieldOfView = 82.0f;
  float orthographicSize = 5.0f;
};

struct LayoutElement {
  ElementKind kind = ElementKind::none;
  std::string name;
  int index = 0;     // 1-based position among the stage's children, duplicates of the id continuing the count
  bool ok = true;    // false: malformed, the builder skips it
  eng::Vec3 position{0.0f};
  eng::Vec3 euler{0.0f};
  std::optional<eng::Vec3> scale;
  std::string parentName;  // empty: "basic"
  std::optional<int> childNum;
  std::optional<StageSettings> settings;
  std::optional<CameraSettings> camera;
  eng::XmlNode node;  // valid while the document lives

  bool buildsTemplate() const {
    return kind == ElementKind::car || kind == ElementKind::marble || kind == ElementKind::collector ||
           kind == ElementKind::templated;
  }
  bool isGroup() const { return kind == ElementKind::group || kind == ElementKind::mergeGroup; }
};

}  // namespace game
