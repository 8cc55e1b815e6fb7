/*
 * Cuts script text into lines, a line into tokens, and the tokens into one ScriptCommand, without
 * looking at the scene. parse drives the work: tokenize splits the line, command picks the grammar
 * by the first word, and query, condition and the value readers pull the tokens they need through
 * a shared Cursor. A fault is thrown by bad as a LineError and caught in parse, which notes it and
 * goes on to the next line. What passes from line to line is ParseState, the names defined by
 * `let`, so a `var` must come after its `let`.
 */
#include "engine/platform/internal/ScriptParser.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace eng {
namespace {
using Json = nlohmann::json;

// Frames and seconds beyond this are typing mistakes, not plans.
constexpr double kMaxSeconds = 1e7;
// 1e7 seconds at 60 frames each is 600,000,000 frames, far inside int64_t.
constexpr int64_t kMaxFrames = static_cast<int64_t>(kMaxSeconds * ScriptParser::kFramesPerSecond);

// pathQuery's error message repeats these names by hand, and property() in ScriptQueries.cpp reads
// any name it does not list as "text", so a new name has to be added in all three places.
constexpr std::array<std::string_view, 12> kProperties = {
    "exists", "name", "activeSelf", "activeInHierarchy", "tag", "layer",
    "position", "euler", "scale", "childCount", "components", "text"};

// Properties of one component rather than of its object: PATH.Component:PROP.
constexpr std::pair<std::string_view, QueryKind> kComponentProperties[] = {
    {"enabled", QueryKind::Enabled}, {"state", QueryKind::AnimatorState}, {"param", QueryKind::AnimatorParam}};
constexpr std::string_view kAnimator = "Animator";

// Element indices above this are typing mistakes.
constexpr size_t kMaxIndexDigits = 9;

// A type of its own, so that parse catches the faults of a line and lets other exceptions through.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void bad(const std::string& message) { throw LineError(message); }

// `begin` and `end` are offsets into the line. They let Cursor::span quote the script as written,
// even after `text` has been decoded or stripped of its indices.
struct Token {
  std::string text;  // a quoted string decoded, anything else as written
  std::string raw;
  bool quoted = false;
  size_t begin = 0, end = 0;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// `i` is at an opening quote; returns the index after the closing one.
size_t skipString(std::string_view s, size_t i) {
  for (++i; i < s.size(); ++i) {
    // Steps over the escaped character, so `\"` does not end the string. Whether the escape itself
    // is valid is decided by Json::parse in tokenize.
    if (s[i] == '\\') {
      ++i;
      continue;
    }
    if (s[i] == '"') return i + 1;
  }
  bad("unterminated string");
}

// `i` is at '[' or '{'; returns the index after the matching close. The
// nesting is limited here, before anything builds or walks the value.
size_t skipBalanced(std::string_view s, size_t i) {
  int depth = 0;
  // A '#' outside a string starts a comment even inside a list, so `[1, # 2]` ends here as an
  // unclosed list.
  while (i < s.size() && s[i] != '#') {
    const char c = s[i];
    if (c == '"') {
      i = skipString(s, i);
      continue;
    }
    if ((c == '[' || c == '{') && ++depth > ScriptParser::kMaxNesting) bad(ScriptParser::tooDeepMessage());
    // One depth serves both kinds of bracket, so a mismatched pair like `[1}` gets through; value
    // refuses it when it parses the token.
    if ((c == ']' || c == '}') && --depth == 0) return i + 1;
    ++i;
  }
  bad("unclosed list");
}

// Splits at blanks but keeps strings and lists whole: `set hero:position [1, 2, 3] # start` gives
// three tokens, the last being the entire list. A blank line or one holding just a comment gives
// none.
std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  for (;;) {
    while (i < line.size() && isSpace(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    Token t;
    t.begin = i;
    if (line[i] == '"') {
      i = skipString(line, i);
      // The string is read as JSON so that its escapes are decoded. The `false` turns parse
      // exceptions off: one of those would not be a LineError and would leave parse instead of
      // being reported with its line.
      const Json j = Json::parse(line.substr(t.begin, i - t.begin), nullptr, false);
      if (j.is_discarded()) bad("bad string " + std::string(line.substr(t.begin, i - t.begin)));
      t.quoted = true;
      t.text = j.get<std::string>();
    } else if (line[i] == '[' || line[i] == '{') {
      i = skipBalanced(line, i);
    } else {
      while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
        // A quote cannot open in the middle of a word: `Canvas/"my title"` is refused and has to
        // be written `"Canvas/my title"`.
        if (line[i] == '"') bad("stray quote in '" + std::string(line.substr(t.begin)) + "': quote the whole word");
        ++i;
      }
    }
    t.end = i;
    t.raw = std::string(line.substr(t.begin, t.end - t.begin));
    if (!t.quoted) t.text = t.raw;
    // Plain words stop at a blank, a '#' or the line's end, so this catches strings and lists with
    // something stuck to them, such as `"a"b` or `[1]2`.
    if (i < line.size() && !isSpace(line[i]) && line[i] != '#') bad("missing space after " + t.raw);
    out.push_back(std::move(t));
  }
  return out;
}

// Hands out the tokens of one line in order. The token list does not change after construction, so
// references from next and peek stay valid as long as the cursor does. It holds a view of the
// line, which must outlive it.
class Cursor {
public:
  Cursor(std::string_view line, std::vector<Token> tokens) : line_(line), tokens_(std::move(tokens)) {}

  bool done() const { return i_ >= tokens_.size(); }
  size_t pos() const { return i_; }
  // Unchecked: callers test done() first.
  const Token& peek() const { return tokens_[i_]; }
  // `what` completes the message for a line that ends too soon, as in "click needs an object
  // path".
  const Token& next(const std::string& what) {
    if (done()) bad(command_ + " needs " + what);
    return tokens_[i_++];
  }
  void end() const {
    if (!done()) bad("unexpected '" + tokens_[i_].raw + "' after " + command_);
  }
  // The line's text from token `from` up to (not including) token `to`.
  std::string span(size_t from, size_t to) const {
    // Cut from the line itself rather than joined from tokens, so the blanks between them stay as
    // the author typed them.
    if (from >= to) return {};
    return std::string(line_.substr(tokens_[from].begin, tokens_[to - 1].end - tokens_[from].begin));
  }
  void setCommand(std::string c) { command_ = std::move(c); }

private:
  std::string_view line_;
  std::vector<Token> tokens_;
  size_t i_ = 0;
  std::string command_;
};

// Quoting decides the type: `"5"` is a string and `5` a number. A bare word such as `hero` is not
// JSON and is refused, not taken as a string.
Json value(const Token& t) {
  if (t.quoted) return t.text;
  Json j = Json::parse(t.raw, nullptr, false);
  if (j.is_discarded())
    bad("'" + t.raw + "' is not a value: write numbers, \"strings\", true, false, null or [lists]");
  return j;
}

double number(const Token& t, const std::string& what) {
  const Json j = value(t);
  if (!j.is_number()) bad(what + " must be a number, got " + t.raw);
  return j.get<double>();
}

uint64_t whole(const Token& t, const std::string& what) {
  const Json j = value(t);
  // The JSON parser stores whole numbers without a sign as unsigned, so `-1` (signed) and `2.0`
  // (floating point) both fail here.
  if (!j.is_number_unsigned()) bad(what + " must be a whole number of at least 0, got " + t.raw);
  return j.get<uint64_t>();
}

int64_t frameCount(const Token& t, const std::string& what) {
  const uint64_t n = whole(t, what);
  // Compared while still unsigned, so a huge count cannot turn negative in the cast below.
  if (n > static_cast<uint64_t>(kMaxFrames)) bad(what + " " + t.raw + " is too many");
  return static_cast<int64_t>(n);
}

double seconds(const Token& t, const std::string& what) {
  const double s = number(t, what);
  if (s < 0 || s > kMaxSeconds) bad(what + " must be between 0 and 1e7 seconds, got " + t.raw);
  return s;
}

bool isProperty(std::string_view name) {
  for (auto p : kProperties)
    if (p == name) return true;
  return false;
}

std::optional<QueryKind> componentProperty(std::string_view name) {
  for (const auto& [p, kind] : kComponentProperties)
    if (p == name) return kind;
  return std::nullopt;
}

// PATH.Component:PROP, split at the last dot before the colon.
void componentQuery(const std::string& before, const std::string& prop, QueryKind kind, ScriptQuery& q) {
  const bool animator = kind != QueryKind::Enabled;
  const std::string form = std::string(animator ? "PATH.Animator:" : "PATH.Component:") + prop;
  const size_t dot = before.rfind('.');
  // Refuses `hero:enabled` (no dot), `.Animator:state` (nothing before the dot) and `hero.:state`
  // (nothing after it).
  if (dot == std::string::npos || dot == 0 || dot + 1 == before.size()) bad(":" + prop + " is read as " + form);
  q.kind = kind;
  // Splitting at the last dot lets the path hold dots: `door.v2.Animator:state` gives the subject
  // `door.v2` and the component `Animator`.
  q.subject = before.substr(0, dot);
  q.component = before.substr(dot + 1);
  if (animator && q.component != kAnimator) bad(":" + prop + " reads an animator: write " + form);
}

// PATH, PATH:PROP, PATH.Component:PROP, PATH.Component.field (split at the
// last two dots) or Type.field (one dot; an object path when no such type
// exists at run time).
void pathQuery(const std::string& text, ScriptQuery& q) {
  if (text.empty()) bad("empty path");
  // The colon is tried before the dots, so dots in the path do no harm: `door.v2:name` is the
  // property `name` of `door.v2`.
  if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
    const std::string prop = text.substr(colon + 1);
    if (isProperty(prop)) {
      if (colon == 0) bad("missing path before ':" + prop + "'");
      q.kind = QueryKind::Property;
      q.subject = text.substr(0, colon);
      q.member = prop;
      return;
    }
    if (const auto kind = componentProperty(prop)) {
      componentQuery(text.substr(0, colon), prop, *kind, q);
      return;
    }
    // A '.' or '/' after the colon means that the colon belongs to an object's name, as in
    // `Level:1/door`. Such text goes on to the split at dots; otherwise the word is taken for a
    // misspelt property.
    if (prop.find_first_of("./") == std::string::npos)
      bad("unknown property ':" + prop +
          "' (exists, name, activeSelf, activeInHierarchy, tag, layer, position, euler, scale, childCount, "
          "components, text; PATH.Component:enabled, PATH.Animator:state, PATH.Animator:param NAME)");
  }
  const size_t last = text.rfind('.');
  if (last == std::string::npos) {
    q.kind = QueryKind::Object;
    q.subject = text;
    return;
  }
  // With the dot at index 0, `last - 1` would wrap round to the largest index and rfind would find
  // the same dot again.
  const size_t prev = last == 0 ? std::string::npos : text.rfind('.', last - 1);
  q.member = text.substr(last + 1);
  if (prev == std::string::npos) {
    // Whether `A.b` names a type's field or an object cannot be told before types are registered,
    // so ScriptQueries decides when the query runs.
    q.kind = QueryKind::TypeField;
    q.subject = text.substr(0, last);
  } else {
    q.kind = QueryKind::Field;
    q.subject = text.substr(0, prev);
    // In `Canvas/title.Text.fontSize` the dots are at 12 and 17, so the component is the 4
    // characters from 13, `Text`, and the member is `fontSize`.
    q.component = text.substr(prev + 1, last - prev - 1);
    if (q.component.empty()) bad("missing component name in '" + text + "'");
  }
  if (q.subject.empty() || q.member.empty()) bad("malformed query '" + text + "'");
}

// What the lines before the one being read have defined.
struct ParseState {
  std::set<std::string, std::less<>> vars;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Strips the element indices that end a query ("position[2]", "grid[1][0]")
// into `indices`. A quoted word is taken whole: quoting keeps a name that
// ends in brackets.
Token withoutIndices(Token t, std::vector<size_t>& indices) {
  if (t.quoted) return t;
  std::vector<size_t> found;
  std::string& w = t.text;
  // Works from the right end, so `grid[1][0]` loses `[0]` first and then `[1]`, leaving `grid`.
  while (!w.empty() && w.back() == ']') {
    size_t open = w.size() - 1;
    while (open > 0 && isDigit(w[open - 1])) --open;
    const size_t digits = w.size() - 1 - open;
    // `open` is now at the first digit, if there are any. This refuses `a[]`, `a[x]` and `12]`,
    // where the digits or the bracket before them are missing.
    if (open == 0 || w[open - 1] != '[' || digits == 0)
      bad("'" + t.raw + "': an element is written QUERY[0], QUERY[1], ...; quote a path whose name ends in ']'");
    // Nine digits reach 999,999,999 at most, which std::stoul can hold even where unsigned long
    // has 32 bits.
    if (digits > kMaxIndexDigits) bad("element index in '" + t.raw + "' is too large");
    found.push_back(std::stoul(w.substr(open, digits)));
    w.erase(open - 1);
  }
  // The indices were found last to first; the reverse iterators put them back in the order they
  // are applied.
  indices.insert(indices.end(), found.rbegin(), found.rend());
  // number parses `raw`, not `text`, so the last coordinate of `screen Cam 1 2 3[0]` has to lose
  // its index here as well. The offsets stay, so span still includes the brackets.
  t.raw = t.text;
  return t;
}

std::string identifier(const Token& t, const std::string& what) {
  const std::string& n = t.text;
  bool ok = !t.quoted && !n.empty() && !isDigit(n[0]);
  for (char ch : n) ok = ok && (isDigit(ch) || ch == '_' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'));
  if (!ok) bad(what + " must be letters, digits and '_', got " + t.raw);
  return n;
}

// Takes as many tokens as the form needs and leaves the rest to the caller. Keywords count in bare
// words alone: `frame` is the frame counter, while `"frame"` is an object of that name.
ScriptQuery query(Cursor& c, const ParseState& state) {
  const size_t first = c.pos();
  ScriptQuery q;
  const Token t = withoutIndices(c.next("a query"), q.indices);
  // Multi-word forms take their index after the last word.
  const auto notYet = [&] {
    // Refuses `store[0] coins`, whose index belongs at the end: `store coins[0]`.
    if (!q.indices.empty()) bad("write the element index after the whole query, not after '" + t.text + "'");
  };
  // Reads the final word of a multi-word form, the one place where that form may carry indices.
  const auto last = [&](const std::string& what) {
    notYet();
    return withoutIndices(c.next(what), q.indices);
  };
  if (t.quoted) {
    pathQuery(t.text, q);
  } else if (t.text == "store") {
    q.kind = QueryKind::Store;
    q.subject = last("a store key").text;
  } else if (t.text == "count" || t.text == "tagged") {
    q.kind = t.text == "count" ? QueryKind::Count : QueryKind::Tagged;
    q.subject = last(t.text == "count" ? "an object name" : "a tag").text;
  } else if (t.text == "screen") {
    q.kind = QueryKind::Screen;
    notYet();
    q.subject = c.next("a camera path").text;
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
      const std::string what = std::string("screen ") + axes[i];
      // X and Y are read plainly and Z through `last`, so an index after Z picks an element of the
      // resulting screen point.
      const Token coordinate = i < 2 ? c.next("a world point X Y Z") : last("a world point X Y Z");
      q.point[i] = static_cast<float>(number(coordinate, what));
    }
  } else if (t.text == "mixer") {
    q.kind = QueryKind::Mixer;
    q.member = last("a mixer parameter").text;
  } else if (t.text == "var") {
    q.kind = QueryKind::Var;
    q.member = identifier(last("a name"), "var name");
    // `vars` holds what earlier lines defined, so a name used too early or misspelt is found
    // before anything runs.
    if (!state.vars.contains(q.member)) bad("no 'let " + q.member + "' before this line");
  } else if (t.text == "frame") {
    q.kind = QueryKind::Frame;
  } else if (t.text == "time") {
    q.kind = QueryKind::Time;
  } else if (t.text == "realtime") {
    q.kind = QueryKind::Realtime;
  } else if (t.text == "timeScale") {
    q.kind = QueryKind::TimeScale;
  } else {
    pathQuery(t.text, q);
  }
  // pathQuery has read just `PATH.Animator:param`; the parameter's name is the following word,
  // which may carry the index.
  if (q.kind == QueryKind::AnimatorParam) q.member = last("a parameter name").text;
  q.text = c.span(first, c.pos());
  return q;
}

CompareOp compareOp(const Token& t) {
  static constexpr std::pair<std::string_view, CompareOp> kOps[] = {
      {"==", CompareOp::Equal}, {"!=", CompareOp::NotEqual},    {"<", CompareOp::Less},
      {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater}, {">=", CompareOp::GreaterEqual}};
  // A quoted operator is refused, as quoting makes it a string.
  if (!t.quoted)
    for (const auto& [name, op] : kOps)
      if (name == t.text) return op;
  bad("'" + t.raw + "' is not a comparison (== != < <= > >=)");
}

void condition(Cursor& c, const ParseState& state, ScriptCommand& cmd) {
  const size_t first = c.pos();
  cmd.query = query(c, state);
  cmd.op = compareOp(c.next("a comparison (== != < <= > >=)"));
  // Bare `var` starts a saved value, while `"var"` in quotes is the plain string to compare with.
  if (!c.done() && !c.peek().quoted && c.peek().text == "var") {
    // A value saved earlier: whether it orders is known only when it is read.
    cmd.expectedVar = query(c, state);
  } else {
    const Token& v = c.next("a value to compare with");
    cmd.value = value(v);
    if (cmd.op != CompareOp::Equal && cmd.op != CompareOp::NotEqual && !cmd.value.is_number())
      bad("ordering compares numbers only, got " + v.raw);
  }
  // Ends before any `max`: `until store coins >= 5 max 3` keeps `store coins >= 5`.
  cmd.condition = c.span(first, c.pos());
}

// Appends in the order of `names`, which is the order in which `numbers` has to be read back: X0,
// Y0, X1, Y1 for a drag.
void readNumbers(Cursor& c, ScriptCommand& cmd, std::initializer_list<const char*> names) {
  for (const char* n : names) cmd.numbers.push_back(static_cast<float>(number(c.next(n), n)));
}

Key keyName(const Token& t) {
  if (auto k = keyFromName(t.text)) return *k;
  bad("unknown key '" + t.text + "' (Escape, Q, W, A, S, D, Left, Right, Up, Down, Space, Return)");
}

bool isVec3(const Json& j) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& x : j)
    if (!x.is_number()) return false;
  return true;
}

// What the object properties accept; fields are checked when they are set.
void checkSettable(const ScriptQuery& q, const Json& v, const std::string& raw) {
  // ScriptQueries::write converts these values without testing their type, so whatever is accepted
  // here must be something it can convert.
  if (!q.indices.empty()) bad("set takes the whole value: '" + q.text + "' is one element of it");
  if (q.kind == QueryKind::Field || q.kind == QueryKind::TypeField) return;
  if (q.kind == QueryKind::TimeScale) {
    // The scale is stored as a float, so a number above FLT_MAX, such as 1e39, would not fit.
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > FLT_MAX)
      bad("timeScale takes a number of at least 0, got " + raw);
    return;
  }
  if (q.kind == QueryKind::Enabled) {
    if (!v.is_boolean()) bad(":enabled takes true or false, got " + raw);
    return;
  }
  if (q.kind != QueryKind::Property)
    bad("set needs PATH:PROP, PATH.Component.field, Type.field, PATH.Component:enabled or timeScale, got " + q.text);
  const std::string& p = q.member;
  if (p == "activeSelf") {
    if (!v.is_boolean()) bad(":activeSelf takes true or false, got " + raw);
  } else if (p == "tag" || p == "name") {
    if (!v.is_string()) bad(":" + p + " takes a string, got " + raw);
  } else if (p == "layer") {
    // A number is checked against 0..31 now; a layer name can be looked up only when the command
    // runs.
    const bool number = v.is_number_unsigned() && v.get<uint64_t>() <= 31;
    if (!number && !v.is_string()) bad(":layer takes 0..31 or a layer name, got " + raw);
  } else if (p == "position" || p == "euler" || p == "scale") {
    if (!isVec3(v)) bad(":" + p + " takes [x, y, z], got " + raw);
  } else {
    bad(":" + p + " cannot be set");
  }
}

void storeValue(Cursor& c, ScriptCommand& cmd) {
  cmd.target = c.next("a key").text;
  const Token& type = c.next("a type (int, float or string)");
  const Token& v = c.next("a value");
  cmd.value = value(v);
  if (type.text == "int") {
    cmd.storeType = StoreType::Int;
    // The bounds are compared as doubles, so a large unsigned number is not wrapped into range
    // first: 2147483647 passes and 2147483648 does not. `5.0` is refused too, being a
    // floating-point number.
    const bool ok = cmd.value.is_number_integer() && cmd.value.get<double>() >= std::numeric_limits<int>::min() &&
                    cmd.value.get<double>() <= std::numeric_limits<int>::max();
    if (!ok) bad("int takes a whole number in the int range, got " + v.raw);
  } else if (type.text == "float") {
    cmd.storeType = StoreType::Float;
    if (!cmd.value.is_number() || std::fabs(cmd.value.get<double>()) > FLT_MAX)
      bad("float takes a number, got " + v.raw);
  } else if (type.text == "string") {
    cmd.storeType = StoreType::String;
    if (!cmd.value.is_string()) bad("string takes a \"quoted string\", got " + v.raw);
  } else {
    bad("store type must be int, float or string, got " + type.raw);
  }
}

// A `call` argument: `@PATH` names an object, anything else is a value.
ScriptArgument argument(const Token& t) {
  // `@Canvas/title` becomes the object path `Canvas/title`; the quoted `"@Canvas/title"` remains
  // an ordinary string.
  if (t.quoted || !t.text.starts_with('@')) return {value(t), std::nullopt};
  if (t.text.size() == 1) bad("'@' needs an object path: @Canvas/title");
  return {nullptr, t.text.substr(1)};
}

ScriptCommand command(std::string_view line, std::vector<Token> tokens, ParseState& state) {
  Cursor c(line, std::move(tokens));
  const Token& head = c.next("a command");
  // A quoted first word keeps its quotes, so `"frames"` matches no command and is reported as
  // unknown.
  const std::string name = head.quoted ? head.raw : head.text;
  // Must come before more tokens are read, since the cursor's messages name the command.
  c.setCommand(name);
  ScriptCommand cmd;
  using K = CommandKind;
  if (name == "frames") {
    cmd.kind = K::Frames;
    cmd.frames = frameCount(c.next("a number of frames"), "frames");
  } else if (name == "seconds") {
    cmd.kind = K::Frames;
    // Seconds turn into a frame count at once, so running needs one kind for both: `seconds 0.5`
    // is `frames 30`.
    cmd.frames = ScriptParser::framesFor(seconds(c.next("a number of seconds"), "seconds"));
  } else if (name == "until") {
    cmd.kind = K::Until;
    condition(c, state, cmd);
    cmd.maxSeconds = ScriptParser::kDefaultUntilSeconds;
    if (!c.done()) {
      const Token& m = c.next("max");
      if (m.quoted || m.text != "max") bad("unexpected '" + m.raw + "' after the condition (max S?)");
      cmd.maxSeconds = seconds(c.next("seconds after max"), "max");
      // `seconds` lets 0 through, but a wait needs some time to be met in; `max 0.001` is rounded
      // up to 1 frame.
      if (cmd.maxSeconds <= 0) bad("max must be more than 0 seconds");
    }
    cmd.frames = ScriptParser::framesFor(cmd.maxSeconds);
  } else if (name == "expect") {
    cmd.kind = K::Expect;
    condition(c, state, cmd);
  } else if (name == "click") {
    cmd.kind = K::Click;
    cmd.target = c.next("an object path").text;
  } else if (name == "press" || name == "move" || name == "release") {
    cmd.kind = name == "press" ? K::Press : name == "move" ? K::Move : K::Release;
    readNumbers(c, cmd, {"X", "Y"});
  } else if (name == "drag") {
    cmd.kind = K::Drag;
    readNumbers(c, cmd, {"X0", "Y0", "X1", "Y1"});
    cmd.frames = ScriptParser::kDefaultDragFrames;
    if (!c.done()) cmd.frames = frameCount(c.next("frames"), "drag frames");
    if (cmd.frames < 1) bad("drag needs at least 1 frame");
  } else if (name == "touch2") {
    // Bare `end` lifts the two touches; anything else has to be the four coordinates.
    if (!c.done() && !c.peek().quoted && c.peek().text == "end") {
      c.next("end");
      cmd.kind = K::Touch2End;
    } else {
      cmd.kind = K::Touch2;
      readNumbers(c, cmd, {"X0", "Y0", "X1", "Y1"});
    }
  } else if (name == "wheel") {
    cmd.kind = K::Wheel;
    readNumbers(c, cmd, {"D"});
  } else if (name == "key" || name == "keydown" || name == "keyup") {
    cmd.kind = name == "key" ? K::Key : name == "keydown" ? K::KeyDown : K::KeyUp;
    cmd.key = keyName(c.next("a key name"));
  } else if (name == "pause") {
    cmd.kind = K::Pause;
  } else if (name == "resume") {
    cmd.kind = K::Resume;
  } else if (name == "quit") {
    cmd.kind = K::Quit;
  } else if (name == "store.set") {
    cmd.kind = K::StoreSet;
    storeValue(c, cmd);
  } else if (name == "store.deleteAll") {
    cmd.kind = K::StoreDeleteAll;
  } else if (name == "set") {
    cmd.kind = K::Set;
    cmd.query = query(c, state);
    const Token& v = c.next("a value");
    cmd.value = value(v);
    checkSettable(cmd.query, cmd.value, v.raw);
  } else if (name == "call") {
    cmd.kind = K::Call;
    const Token& t = c.next("PATH.Component.method or Type.method");
    // A method is written just like a field, so `hero.Mover.jump` parses as a Field whose member
    // is the method's name. Colon forms and bare paths end up as other kinds and are refused
    // below.
    pathQuery(t.text, cmd.callee);
    if (cmd.callee.kind != QueryKind::Field && cmd.callee.kind != QueryKind::TypeField)
      bad("call needs PATH.Component.method or Type.method, got " + t.raw);
    cmd.callee.text = t.raw;
    while (!c.done()) cmd.args.push_back(argument(c.next("an argument")));
  } else if (name == "print") {
    cmd.kind = K::Print;
    cmd.query = query(c, state);
  } else if (name == "let") {
    cmd.kind = K::Let;
    cmd.target = identifier(c.next("a name"), "let name");
    cmd.query = query(c, state);
    // Added after its query has been read, so `let a var a` fails unless an earlier line defined
    // `a`.
    state.vars.insert(cmd.target);
  } else if (name == "spawn") {
    cmd.kind = K::Spawn;
    cmd.target = c.next("a template name").text;
    if (cmd.target.empty()) bad("spawn needs a template name");
    readNumbers(c, cmd, {"X", "Y", "Z"});
    if (!c.done()) {
      // An absent parent stays unset, which makes ScriptQueries::spawn choose one; an empty path
      // is a mistake, not a way to ask for that.
      cmd.parent = c.next("a parent path").text;
      if (cmd.parent->empty()) bad("spawn's parent path is empty");
    }
  } else if (name == "screenshot") {
    cmd.kind = K::Screenshot;
    cmd.target = c.next("a file name").text;
    if (cmd.target.empty()) bad("screenshot needs a file name");
  } else if (name == "seed") {
    cmd.kind = K::Seed;
    cmd.seed = whole(c.next("a seed"), "seed");
  } else {
    bad("unknown command '" + name + "'");
  }
  // Leftover words are errors in all commands: `pause 3` is refused rather than run as `pause`.
  c.end();
  return cmd;
}

}  // namespace

std::string ScriptParser::tooDeepMessage() {
  return "value nested deeper than " + std::to_string(kMaxNesting) + " levels";
}

int64_t ScriptParser::framesFor(double seconds) {
  // Decimal input can land just above a whole number: 4.15 * 60 comes out slightly over 249 in
  // doubles, and without the small subtraction ceil would make it 250.
  const double frames = std::ceil(seconds * kFramesPerSecond - 1e-9);
  // 0 seconds gives ceil(-1e-9), a negative zero, which is returned as a plain 0.
  return frames <= 0 ? 0 : static_cast<int64_t>(frames);
}

std::optional<Script> ScriptParser::parse(std::string_view text, std::string& error) {
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first command's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Script script;
  ParseState state;
  error.clear();
  int lineNo = 0;
  size_t start = 0;
  // `<=` gives an empty last line its turn as well; the loop ends at the break, once no newline is
  // left. Blank lines are counted, so the numbers match an editor's.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    const std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    ++lineNo;
    // One try per line, so a bad line adds its message and the rest are still checked. A `let`
    // whose query fails leaves its name undefined, and later lines that use it are reported too.
    try {
      auto tokens = tokenize(line);
      if (!tokens.empty()) {
        ScriptCommand cmd = command(line, std::move(tokens), state);
        cmd.line = lineNo;
        script.takesScreenshots = script.takesScreenshots || cmd.kind == CommandKind::Screenshot;
        script.commands.push_back(std::move(cmd));
      }
    } catch (const LineError& e) {
      if (!error.empty()) error += '\n';
      error += "script:" + std::to_string(lineNo) + ": " + e.what();
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  // All or nothing: one bad line means that no commands are returned.
  if (!error.empty()) return std::nullopt;
  return script;
}

}  // namespace eng
