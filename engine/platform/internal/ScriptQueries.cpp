/*
 * Carries out parsed queries on the running scene, with JSON as the common form of its values.
 * read fetches the whole value for the query's kind and then takes the elements asked for, while
 * write, call and spawn look up their object, type and member before they act. A field whose
 * object or component is missing reads as null, so a script can wait for it, but an unknown type
 * or field, or a missing target for a write or call, throws ScriptError. Values saved by let stay
 * in vars_ and come back through the Var kind.
 */
#include "engine/platform/internal/ScriptQueries.h"

#include <cmath>
#include <compare>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Numbers.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"

namespace eng {
namespace {
using Json = nlohmann::json;

// What reading a bare PATH lists. "text" is left out, though PATH:text can still be asked for.
constexpr const char* kObjectProperties[] = {"exists", "name", "activeSelf", "activeInHierarchy", "tag", "layer",
                                             "position", "euler", "scale", "childCount", "components"};
constexpr const char* kCameraMethod = "worldToScreenPoint";
// Where the game puts what it builds at run time.
constexpr const char* kStageRoot = "basic";

GameObject* findObject(const std::string& path) { return Scene::active().find(path); }

GameObject& requireObject(const std::string& path) {
  GameObject* go = findObject(path);
  if (!go) throw ScriptError("no object at '" + path + "' (the first name must be active)");
  return *go;
}

const TypeInfo& requireType(const std::string& name) {
  const TypeInfo* t = TypeRegistry::find(name);
  if (!t) throw ScriptError("unknown component type '" + name + "'");
  return *t;
}

const FieldInfo& requireField(const TypeInfo& t, const std::string& name) {
  if (const FieldInfo* f = t.field(name)) return *f;
  throw ScriptError(t.name() + " has no field '" + name + "'");
}

// The singleton, else the first active and enabled instance in hierarchy order.
Component* instanceOf(const TypeInfo& t) {
  if (Component* s = t.singleton()) return s;
  const auto all = Scene::active().findComponents(t);
  return all.empty() ? nullptr : all.front();
}

Component& requireInstance(const TypeInfo& t) {
  if (Component* c = instanceOf(t)) return *c;
  throw ScriptError("no active " + t.name());
}

Component& requireComponent(const std::string& path, const TypeInfo& t) {
  GameObject& go = requireObject(path);
  if (Component* c = go.getComponent(t)) return *c;
  throw ScriptError("'" + path + "' has no " + t.name());
}

// The query's component, or null when its object or component is missing.
Component* componentAt(const ScriptQuery& q, const TypeInfo& t) {
  GameObject* go = findObject(q.subject);
  return go ? go->getComponent(t) : nullptr;
}

Json animatorRead(const ScriptQuery& q) {
  // No object, animator or controller reads as null, whereas a parameter that the controller lacks
  // is an error.
  auto* animator = static_cast<Animator*>(componentAt(q, TypeRegistry::get<Animator>()));
  const AnimatorController* controller = animator ? animator->controller.get() : nullptr;
  if (!controller) return nullptr;
  if (q.kind == QueryKind::AnimatorState) return animator->currentStateName();
  const int i = controller->findParameter(q.member);
  if (i < 0) throw ScriptError("the animator of '" + q.subject + "' has no parameter '" + q.member + "'");
  // A trigger reads as true or false; the other parameter types go through getFloat and read as
  // numbers, so a bool parameter is compared with a number.
  if (controller->parameters()[static_cast<size_t>(i)].type == ParameterType::Trigger)
    return animator->isTriggerSet(q.member);
  return animator->getFloat(q.member);
}

Json mixerRead(const std::string& parameter) {
  float decibels = 0;
  if (!AudioMixer::main().getFloat(parameter, decibels))
    throw ScriptError("the audio mixer exposes no parameter '" + parameter + "'");
  return decibels;
}

// Element after element of `v`; a missing value or element reads null.
Json element(Json v, const ScriptQuery& q) {
  // With the value [1,2,3], `[2]` gives 3 and `[3]` gives null. A null on the way ends the walk,
  // while indexing a number, string or object throws.
  for (const size_t i : q.indices) {
    if (v.is_null()) return v;
    if (!v.is_array())
      throw ScriptError("'" + q.text + "' takes element [" + std::to_string(i) + "] of a list, but the value is " +
                        jsonTypeName(v));
    if (i >= v.size()) return nullptr;
    // The element is taken out into `next` first, because it lives inside the `v` that is about to
    // be replaced.
    Json next = std::move(v[i]);
    v = std::move(next);
  }
  return v;
}

[[noreturn]] void tooDeep() { throw ScriptError(ScriptParser::tooDeepMessage()); }

Vec3 vec3Of(const Json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

Json vec3Json(Vec3 v) { return Codec<Vec3>::toJson(v); }

Json property(const GameObject* go, const std::string& p) {
  // Answered before the null test: a missing object gives false here and null for the other
  // properties.
  if (p == "exists") return go != nullptr;
  if (!go) return nullptr;
  if (p == "name") return go->name();
  if (p == "activeSelf") return go->activeSelf();
  if (p == "activeInHierarchy") return go->activeInHierarchy();
  if (p == "tag") return go->tag();
  if (p == "layer") return go->layer();
  if (p == "position") return vec3Json(go->transform().position());
  if (p == "euler") return vec3Json(go->transform().eulerAngles());
  if (p == "scale") return vec3Json(go->transform().localScale());
  if (p == "childCount") return go->transform().childCount();
  if (p == "components") {
    Json names = Json::array();
    // Destroyed components can still be in the object's list and are passed over, here and in the
    // search for text.
    for (const auto& c : go->components())
      if (!c->destroyed()) names.push_back(c->typeInfo().name());
    return names;
  }
  // "text": the string of the object's text element, whichever component shows it.
  for (const auto& c : go->components())
    if (const FieldInfo* f = c->typeInfo().field("text"); f && !c->destroyed()) return f->get(*c);
  return nullptr;
}

Json objectJson(const GameObject* go) {
  Json j = Json::object();
  // Goes through property, so a missing object still yields an object, with `exists` false and the
  // rest null.
  for (const char* p : kObjectProperties) j[p] = property(go, p);
  return j;
}

Json screenPoint(const ScriptQuery& q) {
  GameObject& go = requireObject(q.subject);
  for (const auto& c : go.components()) {
    // The camera is recognised by having this method rather than by its type; the first component
    // that has it and is not destroyed answers.
    const MethodInfo* m = c->typeInfo().method(kCameraMethod);
    if (!m || c->destroyed()) continue;
    try {
      // Arguments travel as an array, so the point is wrapped once more: [[x,y,z]] is a single
      // argument.
      return m->invoke(*c, Json::array({vec3Json(q.point)}));
    } catch (const DataError& e) {
      throw ScriptError("screen " + q.subject + ": " + e.problem());
    }
  }
  throw ScriptError("'" + q.subject + "' has no camera");
}

void setField(Component& c, const FieldInfo& f, const Json& v) {
  LoadContext ctx = LoadContext::runtime();
  try {
    f.set(c, v, ctx);
  } catch (const DataError& e) {
    throw ScriptError("cannot set " + c.typeInfo().name() + "." + f.name + " to " + ScriptQueries::format(v) + ": " +
                      e.problem());
  }
}

void setProperty(GameObject& go, const std::string& p, const Json& v) {
  // Types and lengths were checked by checkSettable in the parser; the conversions here rely on
  // that. The last branch takes any other name as scale, so a new settable property needs a branch
  // of its own.
  if (p == "activeSelf") {
    go.setActive(v.get<bool>());
  } else if (p == "tag") {
    go.setTag(v.get<std::string>());
  } else if (p == "name") {
    go.setName(v.get<std::string>());
  } else if (p == "layer") {
    // A name is looked up and comes back negative when no layer has it; a number was already
    // limited to 0..31.
    const int layer = v.is_string() ? Layers::nameToLayer(v.get<std::string>()) : v.get<int>();
    if (layer < 0) throw ScriptError("no layer named " + v.dump());
    go.setLayer(layer);
  } else if (p == "position") {
    go.transform().setPosition(vec3Of(v));
  } else if (p == "euler") {
    go.transform().setEulerAngles(vec3Of(v));
  } else {
    go.transform().setLocalScale(vec3Of(v));
  }
}

// Exact comparison, except that a float-sized actual is met in float
// precision: the game's fields are floats, and `== 0.1` should mean 0.1f.
std::partial_ordering compareNumbers(const Json& a, const Json& e) {
  // Each side is widened by its own sign, so -1 stays below a large unsigned number instead of
  // wrapping round to one.
  if (a.is_number_integer() && e.is_number_integer()) {
    // long double holds every int64 and uint64 exactly.
    const auto x = a.is_number_unsigned() ? static_cast<long double>(a.get<uint64_t>())
                                          : static_cast<long double>(a.get<int64_t>());
    const auto y = e.is_number_unsigned() ? static_cast<long double>(e.get<uint64_t>())
                                          : static_cast<long double>(e.get<int64_t>());
    return x <=> y;
  }
  const double x = a.get<double>(), y = e.get<double>();
  // A field holding 0.1f widens to about 0.10000000149, which differs from the double 0.1, so the
  // expected value is narrowed to float too. An actual value that does not survive the trip to
  // float is compared as a double.
  if (a.is_number_float() && std::isfinite(x) && static_cast<double>(static_cast<float>(x)) == x)
    return static_cast<float>(x) <=> static_cast<float>(y);
  // A NaN comes out unordered: `==` and the four orderings are then false, and `!=` is true.
  return x <=> y;
}

bool equalValues(const Json& a, const Json& e, int depth) {
  // Numbers are compared by value before their JSON types matter, so 1 equals 1.0.
  if (a.is_number() && e.is_number()) return compareNumbers(a, e) == 0;
  const bool nested = (a.is_array() && e.is_array()) || (a.is_object() && e.is_object());
  // The parser limits what a script writes, but a value read from the game may nest deeper, so the
  // recursion needs its own limit.
  if (nested && depth >= ScriptParser::kMaxNesting) tooDeep();
  if (a.is_array() && e.is_array()) {
    if (a.size() != e.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!equalValues(a[i], e[i], depth + 1)) return false;
    return true;
  }
  if (a.is_object() && e.is_object()) {
    if (a.size() != e.size()) return false;
    // The sizes match and keys are unique, so finding each key of `a` in `e` proves that both have
    // the same keys.
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!e.contains(it.key()) || !equalValues(it.value(), e[it.key()], depth + 1)) return false;
    return true;
  }
  if (a.is_number() || e.is_number()) return false;
  return a == e;
}

std::string formatAt(const Json& v, int depth) {
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (!std::isfinite(d)) return "null";  // JSON has no infinities
    if (d == 0) return "0";  // -0 reads as 0 to authors, and compares so
    const float f = static_cast<float>(d);
    // Follows compareNumbers: a value that fits a float exactly is printed as a float, so a float
    // field does not show the extra digits of its double.
    return static_cast<double>(f) == d ? formatFloat(f) : formatDouble(d);
  }
  if ((v.is_array() || v.is_object()) && depth >= ScriptParser::kMaxNesting) tooDeep();
  if (v.is_array()) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + formatAt(v[i], depth + 1);
    return s + "]";
  }
  if (v.is_object()) {
    std::string s = "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      // dump quotes and escapes the key.
      s += (first ? "" : ",") + Json(it.key()).dump() + ":" + formatAt(it.value(), depth + 1);
      first = false;
    }
    return s + "}";
  }
  // The `replace` handler substitutes invalid UTF-8 in strings, where the default one would throw.
  return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

ScriptQueries::ScriptQueries(Warn warn) : warn_(std::move(warn)) {}

void ScriptQueries::warnOnce(int line, const std::string& message) {
  // insert reports whether the line is new, so a condition read again and again warns once. Lines
  // are remembered rather than messages: a second, different warning for the same line is dropped.
  if (warnedLines_.insert(line).second && warn_) warn_(line, message);
}

void ScriptQueries::let(const std::string& name, Json value) { vars_[name] = std::move(value); }

Json ScriptQueries::read(const ScriptQuery& q, int line) { return element(readWhole(q, line), q); }

Json ScriptQueries::readWhole(const ScriptQuery& q, int line) {
  switch (q.kind) {
    case QueryKind::Store: {
      const auto v = playerPrefs().lookup(q.subject);
      // A key that was not saved reads as null, so `store KEY == null` tests for its absence.
      if (!v) return nullptr;
      return std::visit([](const auto& x) { return Json(x); }, *v);
    }
    case QueryKind::Object: return objectJson(findObject(q.subject));
    case QueryKind::Property: return property(findObject(q.subject), q.member);
    case QueryKind::Field: {
      // Type and field are resolved before the object, so a misspelt name is an error even while
      // the object does not exist yet.
      const TypeInfo& t = requireType(q.component);
      const FieldInfo& f = requireField(t, q.member);
      GameObject* go = findObject(q.subject);
      Component* c = go ? go->getComponent(t) : nullptr;
      return c ? f.get(*c) : Json(nullptr);
    }
    case QueryKind::TypeField: {
      const TypeInfo* t = TypeRegistry::find(q.subject);
      if (!t) {
        // With no type called `door`, the query `door.v2` means the object whose path is
        // `door.v2`.
        const GameObject* go = findObject(q.subject + "." + q.member);
        // A misspelt type would otherwise read as a missing object.
        if (!go && !findObject(q.subject))
          warnOnce(line, "'" + q.subject + "' is neither a component type nor an object, so '" + q.subject + "." +
                             q.member + "' reads as a missing object");
        return objectJson(go);
      }
      const FieldInfo& f = requireField(*t, q.member);
      Component* c = instanceOf(*t);
      return c ? f.get(*c) : Json(nullptr);
    }
    case QueryKind::Count: return Scene::active().countNamed(q.subject);
    case QueryKind::Tagged: return Scene::active().findAllWithTag(q.subject).size();
    case QueryKind::Screen: return screenPoint(q);
    case QueryKind::Frame: return Time::frameCount();
    case QueryKind::Time: return Time::time();
    case QueryKind::Realtime: return Time::realtimeSinceStartup();
    case QueryKind::TimeScale: return Time::timeScale();
    case QueryKind::Enabled: {
      const Component* c = componentAt(q, requireType(q.component));
      return c ? Json(c->enabled()) : Json(nullptr);
    }
    case QueryKind::AnimatorState:
    case QueryKind::AnimatorParam: return animatorRead(q);
    case QueryKind::Mixer: return mixerRead(q.member);
    case QueryKind::Var: {
      const auto it = vars_.find(q.member);
      // The parser proved that a `let` line comes earlier in the text; this checks that a value
      // has really been saved.
      if (it == vars_.end()) throw ScriptError("no value saved as '" + q.member + "' yet");
      return it->second;
    }
  }
  return nullptr;
}

void ScriptQueries::write(const ScriptQuery& q, const Json& value) {
  if (q.kind == QueryKind::Property) {
    setProperty(requireObject(q.subject), q.member, value);
  } else if (q.kind == QueryKind::Field) {
    // Unlike in read, a missing object or component throws here, as there is nothing to write to.
    const TypeInfo& t = requireType(q.component);
    const FieldInfo& f = requireField(t, q.member);
    setField(requireComponent(q.subject, t), f, value);
  } else if (q.kind == QueryKind::TypeField) {
    const TypeInfo& t = requireType(q.subject);
    const FieldInfo& f = requireField(t, q.member);
    setField(requireInstance(t), f, value);
  } else if (q.kind == QueryKind::Enabled) {
    requireComponent(q.subject, requireType(q.component)).setEnabled(value.get<bool>());
  } else if (q.kind == QueryKind::TimeScale) {
    Time::setTimeScale(value.get<float>());
  } else {
    throw ScriptError("'" + q.text + "' cannot be set");
  }
}

void ScriptQueries::call(const ScriptQuery& callee, const std::vector<ScriptArgument>& arguments) {
  const bool onType = callee.kind == QueryKind::TypeField;
  const TypeInfo& t = requireType(onType ? callee.subject : callee.component);
  const MethodInfo* m = t.method(callee.member);
  if (!m) throw ScriptError(t.name() + " has no method '" + callee.member + "'");
  // `Type.method` goes to the singleton or the first active instance, `PATH.Component.method` to
  // the component on that object.
  Component& c = onType ? requireInstance(t) : requireComponent(callee.subject, t);
  // A routine on an inactive object would be dropped with only a log line.
  if (m->isRoutine && !c.gameObject().activeInHierarchy())
    throw ScriptError("cannot start " + t.name() + "." + m->name + ": '" + c.gameObject().name() + "' is inactive");
  // An object goes as its path, which the method's reference parameters
  // resolve to the object or to its component of their type.
  Json args = Json::array();
  for (const ScriptArgument& a : arguments) {
    // Called just for its check, so a wrong path is reported here under its own name instead of
    // failing inside the method's argument conversion.
    if (a.object) requireObject(*a.object);
    args.push_back(a.object ? Json(*a.object) : a.value);
  }
  try {
    m->invoke(c, args);
  } catch (const DataError& e) {
    throw ScriptError("call " + callee.text + ": " + e.problem());
  }
}

GameObject& ScriptQueries::spawn(const std::string& templateName, Vec3 position,
                                 const std::optional<std::string>& parentPath) {
  const GameObject* source = Templates::find(templateName);
  if (!source) throw ScriptError("no template named '" + templateName + "'");
  // A parent path that was given must exist, but the default stage root may be missing, and the
  // copy then gets no parent.
  GameObject* parent = parentPath ? &requireObject(*parentPath) : findObject(kStageRoot);
  GameObject* copy = instantiate(*source, position, identityQuat(), parent ? &parent->transform() : nullptr);
  // As the stage builder names what it places: the template's own name.
  copy->setName(source->name());
  return *copy;
}

bool ScriptQueries::compare(const Json& actual, CompareOp op, const Json& expected) {
  // Equality takes any types, null included, so `== null` is how a script asks whether something
  // is missing.
  if (op == CompareOp::Equal) return equalValues(actual, expected, 0);
  if (op == CompareOp::NotEqual) return !equalValues(actual, expected, 0);
  // Ordering against null is false rather than an error, so `until` can wait for a value whose
  // object has not appeared yet.
  if (actual.is_null() || expected.is_null()) return false;
  // Literals were checked by the parser, so what fails here is the value read from the game or one
  // saved with let.
  if (!actual.is_number() || !expected.is_number())
    throw ScriptError("cannot order " + format(actual) + " against " + format(expected) + ": only numbers order");
  const auto c = compareNumbers(actual, expected);
  switch (op) {
    case CompareOp::Less: return c < 0;
    case CompareOp::LessEqual: return c <= 0;
    case CompareOp::Greater: return c > 0;
    case CompareOp::GreaterEqual: return c >= 0;
    default: return false;
  }
}

std::string ScriptQueries::format(const Json& v) { return formatAt(v, 0); }

}  // namespace eng
