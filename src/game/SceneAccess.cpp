/*
 * Turns object and type names into live components and reads, writes or calls their members
 * through the reflection registry. Game components are found by `componentOf` or `instanceOf` and
 * then used through `field`, `setField` or `call`, with values passed as JSON; interface elements
 * are reached by C++ type through `typed`. No lookup is kept here, so each use searches again. A
 * data error raised by a value or an argument is logged and becomes a false result.
 */
#include "src/game/SceneAccess.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game::scene {
namespace {
using Json = nlohmann::json;

constexpr std::string_view kI18nText = "I18NText";
constexpr std::string_view kClipSet = "audioCl";

template <class T> T* typed(const eng::GameObject* obj) { return obj ? obj->getComponent<T>() : nullptr; }

std::string describe(const eng::Component& c, std::string_view member) {
  return c.typeInfo().name() + "." + std::string(member) + " on '" + c.name() + "'";
}
}  // namespace

void setActive(std::string_view path, bool active) {
  if (eng::GameObject* obj = eng::find(path)) obj->setActive(active);
}

// A type name that isn't registered gives null just like an absent component, so callers can name
// types that don't exist yet.
eng::Component* componentOf(const eng::GameObject* obj, std::string_view type) {
  if (!obj) return nullptr;
  const eng::TypeInfo* info = eng::TypeRegistry::find(type);
  return info ? obj->getComponent(*info) : nullptr;
}

eng::Component* instanceOf(std::string_view type) {
  const eng::TypeInfo* info = eng::TypeRegistry::find(type);
  if (!info) return nullptr;
  if (eng::Component* s = info->singleton()) return s;
  const auto all = eng::Scene::active().findComponents(*info);
  return all.empty() ? nullptr : all.front();
}

// An empty result means there is no component or no such field; a field that holds JSON null still
// gives a filled optional.
std::optional<Json> field(const eng::Component* c, std::string_view name) {
  if (!c) return std::nullopt;
  const eng::FieldInfo* f = c->typeInfo().field(name);
  if (!f) return std::nullopt;
  return f->get(*c);
}

std::optional<Json> field(const eng::GameObject* obj, std::string_view type, std::string_view name) {
  return field(componentOf(obj, type), name);
}

// True means the value was stored. Only data errors are caught here, so anything else thrown by
// the setter reaches the caller.
bool setField(eng::GameObject* obj, std::string_view type, std::string_view name, const Json& value) {
  eng::Component* c = componentOf(obj, type);
  if (!c) return false;
  const eng::FieldInfo* f = c->typeInfo().field(name);
  if (!f) return false;
  eng::LoadContext ctx = eng::LoadContext::runtime();
  try {
    f->set(*c, value, ctx);
  } catch (const eng::DataError& e) {
    eng::log::error("cannot set {}: {}", describe(*c, name), e.problem());
    return false;
  }
  return true;
}

// True says the method was invoked, not what it returned; for a routine it means started, not
// finished.
bool call(eng::Component* c, std::string_view method, const Json& args) {
  if (!c) return false;
  const eng::MethodInfo* m = c->typeInfo().method(method);
  if (!m) return false;
  try {
    m->invoke(*c, args);
  } catch (const eng::DataError& e) {
    eng::log::error("cannot call {}: {}", describe(*c, method), e.problem());
    return false;
  }
  return true;
}

bool call(eng::GameObject* obj, std::string_view type, std::string_view method, const Json& args) {
  return call(componentOf(obj, type), method, args);
}

void setText(eng::GameObject* obj, const std::string& text) {
  if (auto* t = typed<eng::Text>(obj)) t->text = text;
}

// Empty text and a missing text element stay distinct: the first gives "", the second an empty
// optional.
std::optional<std::string> textOf(const eng::GameObject* obj) {
  if (auto* t = typed<eng::Text>(obj)) return t->text;
  return std::nullopt;
}

void setImageFill(eng::GameObject* obj, float amount) {
  if (auto* i = typed<eng::Image>(obj)) i->fillAmount = amount;
}

std::optional<float> sliderValue(const eng::GameObject* obj) {
  if (auto* s = typed<eng::Slider>(obj)) return s->value;
  return std::nullopt;
}

void setSliderValue(eng::GameObject* obj, float value) {
  if (auto* s = typed<eng::Slider>(obj)) s->setValue(value);
}

std::optional<bool> toggleIsOn(const eng::GameObject* obj) {
  if (auto* t = typed<eng::Toggle>(obj)) return t->isOn;
  return std::nullopt;
}

// The key has to be in `keygap` before `updt` runs, so the refresh is skipped when the store
// fails.
void setTextKey(eng::GameObject* obj, const std::string& key) {
  if (setField(obj, kI18nText, "keygap", key)) call(obj, kI18nText, "updt");
}

// With `keygap` "b" and `_key` "a" the answer is "b"; once `keygap` is empty, missing or not a
// string, it is "a".
std::optional<std::string> textKeyOf(const eng::GameObject* obj) {
  const auto pending = field(obj, kI18nText, "keygap");
  if (pending && pending->is_string() && !pending->get<std::string>().empty()) return pending->get<std::string>();
  const auto shown = field(obj, kI18nText, "_key");
  if (shown && shown->is_string()) return shown->get<std::string>();
  return std::nullopt;
}

void playUiSound(eng::GameObject* root, std::string_view clipField) {
  auto name = field(root, kClipSet, clipField);
  if (!name || !name->is_string()) return;
  // `root` can't be null here, because `field` gives no value for a null object and the check
  // above has returned.
  auto* source = root->getComponent<eng::AudioSource>();
  auto* clip = eng::Assets::get<eng::AudioClip>(name->get<std::string>());
  if (source && clip) source->playOneShot(clip);
}

}  // namespace game::scene
