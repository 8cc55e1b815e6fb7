#pragma once
// What script queries name in the running game: reading them as JSON,
// setting fields and object properties, calling bound methods, spawning
// templates, and how the driver compares and prints the values it reads.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/internal/ScriptParser.h"

namespace eng {

class GameObject;

// A command cannot be carried out (bad path, unknown field, bad value); the
// driver adds the line number.
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class ScriptQueries {
public:
  // Told what looks like a mistake but is no error: the line and the message.
  using Warn = std::function<void(int line, const std::string& message)>;
  explicit ScriptQueries(Warn warn);

  // Missing objects and components read as null ({"exists": false, ...} for
  // a whole object), as do elements past the end of a list; unknown types,
  // fields and cameras throw ScriptError. `line` is where the query is
  // written, for its warning.
  nlohmann::json read(const ScriptQuery& q, int line);
  // What `var NAME` reads from now on.
  void let(const std::string& name, nlohmann::json value);

  static void write(const ScriptQuery& q, const nlohmann::json& value);
  // `callee` is a Field or TypeField query naming the method.
  static void call(const ScriptQuery& callee, const std::vector<ScriptArgument>& args);
  // A copy of the template at a world point, named as the template, under
  // the object at `parentPath`, else under "basic" when the scene has one.
  static GameObject& spawn(const std::string& templateName, Vec3 position,
                           const std::optional<std::string>& parentPath);

  // Numbers compare by value whatever their JSON type; a float reads equal
  // to the literal that prints the same. Ordering anything but a number or
  // null throws; null on either side orders as false.
  static bool compare(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected);
  // Compact JSON with floats in their shortest round-trip form.
  static std::string format(const nlohmann::json& value);

private:
  nlohmann::json readWhole(const ScriptQuery& q, int line);
  void warnOnce(int line, const std::string& message);

  Warn warn_;
  std::map<std::string, nlohmann::json, std::less<>> vars_;
  std::set<int> warnedLines_;
};

}  // namespace eng
