#pragma once
// What script queries name in the running game: reading them as JSON,
// setting fields and object properties, calling bound methods, and how the
// driver compares and prints the values it reads.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/internal/ScriptParser.h"

namespace eng {

// A command cannot be carried out (bad path, unknown field, bad value); the
// driver adds the line number.
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class ScriptQueries {
public:
  // Missing objects and components read as null ({"exists": false, ...} for
  // a whole object); unknown types, fields and cameras throw ScriptError.
  static nlohmann::json read(const ScriptQuery& q);
  static void write(const ScriptQuery& q, const nlohmann::json& value);
  // `callee` is a Field or TypeField query naming the method.
  static void call(const ScriptQuery& callee, const nlohmann::json& args);

  // Numbers compare by value whatever their JSON type; a float reads equal
  // to the literal that prints the same. Ordering anything but a number or
  // null throws; null orders as false.
  static bool compare(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected);
  // Compact JSON with floats in their shortest round-trip form.
  static std::string format(const nlohmann::json& value);
};

}  // namespace eng
