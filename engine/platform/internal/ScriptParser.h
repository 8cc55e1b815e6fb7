#pragma once
// Turns driver script text into commands, checking every line before any of
// it runs. Names of types and objects are left for the run to resolve: the
// script is read before the game registers its types.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {

enum class QueryKind {
  Store,      // store KEY
  Object,     // PATH
  Property,   // PATH:PROP
  Field,      // PATH.Component.field
  TypeField,  // Type.field, or an object path holding one dot when no such type exists
  Count,      // count NAME
  Tagged,     // tagged TAG
  Screen,     // screen CAMPATH X Y Z
  Frame,
  Time,
  Realtime,
  TimeScale,
  Enabled,        // PATH.Component:enabled
  AnimatorState,  // PATH.Animator:state
  AnimatorParam,  // PATH.Animator:param NAME
  Mixer,          // mixer NAME
  Var,            // var NAME
};

struct ScriptQuery {
  QueryKind kind = QueryKind::Frame;
  std::string text;     // as written, for print
  std::string subject;  // key, path, name, tag; the type of a TypeField
  std::string component;
  std::string member;   // property, field, animator parameter, mixer parameter or var name
  Vec3 point{0, 0, 0};
  std::vector<size_t> indices;  // QUERY[i][j]: elements taken from the value read, in order
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

enum class CommandKind {
  Frames, Until, Click, Press, Move, Release, Drag, Touch2, Touch2End, Wheel, Key, KeyDown, KeyUp,
  Pause, Resume, Quit, StoreSet, StoreDeleteAll, Set, Call, Print, Expect, Screenshot, Seed, Let, Spawn,
};

enum class StoreType { Int, Float, String };

// A `call` argument: a JSON value, or `@PATH` naming an object of the scene.
struct ScriptArgument {
  nlohmann::json value;
  std::optional<std::string> object;
};

struct ScriptCommand {
  CommandKind kind = CommandKind::Frames;
  int line = 0;
  ScriptQuery query;            // until, set, print, expect, let
  CompareOp op = CompareOp::Equal;
  nlohmann::json value;         // until, expect, set, store.set
  std::optional<ScriptQuery> expectedVar;  // until, expect: `var NAME` compared with instead of a value
  std::string condition;        // until: "QUERY OP VALUE" as written
  std::string target;           // click path, store key, screenshot file, let name, spawned template
  std::optional<std::string> parent;  // spawn: the parent's path when given
  ScriptQuery callee;           // call: a Field or TypeField naming the method
  std::vector<ScriptArgument> args;
  StoreType storeType = StoreType::Int;
  Key key = Key::Escape;
  std::vector<float> numbers;   // pointer coordinates, wheel steps, spawn point
  int64_t frames = 0;           // frames, seconds, drag steps, until's limit
  double maxSeconds = 0;        // until
  uint64_t seed = 0;
};

struct Script {
  std::vector<ScriptCommand> commands;
  bool takesScreenshots = false;
};

class ScriptParser {
public:
  static constexpr double kFramesPerSecond = 60.0;
  static constexpr double kDefaultUntilSeconds = 30.0;
  static constexpr int64_t kDefaultDragFrames = 10;
  // Deeper values are mistakes, and would exhaust the stack of whatever
  // walks them.
  static constexpr int kMaxNesting = 64;
  static std::string tooDeepMessage();

  // Null with `error` listing every bad line as "script:LINE: message".
  static std::optional<Script> parse(std::string_view text, std::string& error);
  // ceil(seconds * 60), forgiving the rounding of decimal input (0.1 s is 6 frames).
  static int64_t framesFor(double seconds);
};

}  // namespace eng
