#pragma once
// Reaches the components of other modules that the game flow touches: the
// interface elements by type, and game components of later subsystems by type
// name through reflection, so the flow runs before they exist. Every helper
// skips quietly when the object or component is missing.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game::scene {

// The component of that type name on `obj` (base types match), or null.
eng::Component* componentOf(const eng::GameObject* obj, std::string_view type);
// The type's singleton, else its first active and enabled instance.
eng::Component* instanceOf(std::string_view type);

std::optional<nlohmann::json> field(const eng::GameObject* obj, std::string_view type, std::string_view name);
std::optional<nlohmann::json> field(const eng::Component* c, std::string_view name);
bool setField(eng::GameObject* obj, std::string_view type, std::string_view name, const nlohmann::json& value);
// Calls a bound method; a routine method is started under its own name.
bool call(eng::GameObject* obj, std::string_view type, std::string_view method,
          const nlohmann::json& args = nlohmann::json::array());
bool call(eng::Component* c, std::string_view method, const nlohmann::json& args = nlohmann::json::array());

// Shows or hides the object found at `path`.
void setActive(std::string_view path, bool active);

// Interface elements. Setting a slider calls its change handlers.
void setText(eng::GameObject* obj, const std::string& text);
std::optional<std::string> textOf(const eng::GameObject* obj);
void setImageFill(eng::GameObject* obj, float amount);
std::optional<float> sliderValue(const eng::GameObject* obj);
void setSliderValue(eng::GameObject* obj, float value);
std::optional<bool> toggleIsOn(const eng::GameObject* obj);
// Swaps the localization key of the object's text and refreshes it.
void setTextKey(eng::GameObject* obj, const std::string& key);
// The key the object's text shows, counting a swap not yet refreshed.
std::optional<std::string> textKeyOf(const eng::GameObject* obj);

// Plays clip `clipField` ("bt1".."bt5") of the shared clip set on `root` as a
// one-shot through `root`'s audio source.
void playUiSound(eng::GameObject* root, std::string_view clipField);

}  // namespace game::scene
