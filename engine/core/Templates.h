#pragma once
// The template library: object trees that are instantiated by name. They
// live in a scene of their own that never runs, and stay changeable at run
// time (a material set on a template is kept by later copies).
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Scene;

class Templates {
public:
  // Builds the named template into `library` (returns its root), or returns
  // null when there is none; registered by the data loader.
  using Loader = std::function<GameObject*(std::string_view name, Scene& library)>;
  static void setLoader(Loader loader);
  // Null when no template has that name (callers skip their step).
  static GameObject* find(std::string_view name);
  static Scene& library();
  static void clear();
};

}  // namespace eng
