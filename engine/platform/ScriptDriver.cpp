/*
 * Parses a driver script and plays it against the running app, frame by frame. Before a frame it
 * runs commands back to back until one claims the coming frames, then feeds that command's input;
 * after the frame it counts it and checks whether the command is done. The run ends when the
 * commands run out, the game quits or a command fails. The exit code is 0 for a normal end, 1 for
 * a failed expect, and 2 for a script error or an until that ran out of time.
 */
#include "engine/platform/ScriptDriver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/platform/Application.h"
#include "engine/platform/internal/ScriptParser.h"
#include "engine/platform/internal/ScriptQueries.h"

namespace eng {
namespace {
using Json = nlohmann::json;

// The second finger glides to its end point over as many frames as a drag.
constexpr int64_t kTouch2Frames = ScriptParser::kDefaultDragFrames;

void writeLine(std::FILE* stream, const std::string& line) {
  std::fputs(line.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

// Step `k` of `n` from a to b; multiplying before dividing keeps round steps exact.
Vec2 stepTowards(Vec2 a, Vec2 b, int64_t k, int64_t n) {
  // The last step returns b itself, so the end point carries no rounding error.
  if (k >= n) return b;
  return a + (b - a) * static_cast<float>(k) / static_cast<float>(n);
}

class ScriptPlayer final : public ScriptDriver {
public:
  ScriptPlayer(Script script, std::string name)
      : script_(std::move(script)), name_(std::move(name)), queries_([](int line, const std::string& message) {
          writeLine(stderr, "script:" + std::to_string(line) + ": warning: " + message);
        }) {}

  void beforeFrame(AppHost& host) override;
  void afterFrame(AppHost& host) override;
  bool finished() const override { return finished_; }
  int exitCode() const override { return exitCode_; }
  bool takesScreenshots() const override { return script_.takesScreenshots; }

private:
  // A command that owns the coming frames; `frame` counts those already run.
  struct Running {
    // Points into script_.commands, which stays unchanged during play, so the pointer remains
    // valid.
    const ScriptCommand* command = nullptr;
    int64_t frame = 0;
    // Frames the command takes; for an until, the count at which it gives up.
    int64_t total = 0;
    Vec2 at{0, 0};
  };
  // Kept apart from Running because the glide continues while other commands own the frames.
  struct SecondFinger {
    Vec2 from, to;
    int64_t step = 0;
  };

  void runCommands(AppHost& host);
  void start(const ScriptCommand& c, AppHost& host);
  void feed(const Running& r) const;
  void moveSecondFinger();
  void checkRunning(AppHost& host);
  void stop(AppHost& host, int code, const std::string& message = {});
  // Whether the condition of an until or expect holds for `actual`.
  bool holds(const ScriptCommand& c, const Json& actual);
  static std::string where(const ScriptCommand& c) { return "script:" + std::to_string(c.line) + ": "; }

  Script script_;
  std::string name_;
  ScriptQueries queries_;
  // Index of the next command to start, already past the running one.
  size_t next_ = 0;
  std::optional<Running> running_;
  std::optional<SecondFinger> second_;
  bool started_ = false;
  bool finished_ = false;
  int exitCode_ = 0;
};

void ScriptPlayer::beforeFrame(AppHost& host) {
  if (finished_) return;
  if (!started_) {
    started_ = true;
    log::info("script {}: {} commands", name_, script_.commands.size());
  }
  // Done before new commands start, so a finger put down in this call spends its first frame at
  // its starting point.
  moveSecondFinger();
  if (!running_) runCommands(host);
  // A command started just above gets its frame 0 input for this same frame.
  if (running_ && !finished_) feed(*running_);
}

void ScriptPlayer::afterFrame(AppHost& host) {
  if (finished_) return;
  // The game's own quit ends the run with 0 and nothing more of the script.
  if (Application::quitRequested()) {
    finished_ = true;
    exitCode_ = 0;
    return;
  }
  if (!running_) return;
  ++running_->frame;
  try {
    checkRunning(host);
  } catch (const ScriptError& e) {
    // running_ is still set here, because checkRunning resets it only after everything that can
    // throw.
    stop(host, 2, where(*running_->command) + e.what());
    return;
  }
  // Ends the run in the frame that completes the last command, without waiting for another
  // beforeFrame.
  if (!finished_ && !running_ && next_ == script_.commands.size()) stop(host, 0);
}

void ScriptPlayer::checkRunning(AppHost& host) {
  const ScriptCommand& c = *running_->command;
  if (c.kind == CommandKind::Until) {
    const Json v = queries_.read(c.query, c.line);
    // The condition is tested before the limit, so one that comes true on the last allowed frame
    // still passes. With a total of 3 it is read after frames 1, 2 and 3, and only the third miss
    // fails.
    if (holds(c, v)) {
      running_.reset();
    } else if (running_->frame >= running_->total) {
      stop(host, 2,
           where(c) + "until " + c.condition + " not met after " + formatDouble(c.maxSeconds) +
               " s: got " + ScriptQueries::format(v));
    }
    return;
  }
  if (running_->frame < running_->total) return;
  // The picture was requested before this frame, so the file has to exist once the frame is over.
  if (c.kind == CommandKind::Screenshot && !std::filesystem::exists(c.target))
    throw ScriptError("screenshot " + c.target + " was not written");
  running_.reset();
}

void ScriptPlayer::runCommands(AppHost& host) {
  while (!finished_ && !running_ && next_ < script_.commands.size()) {
    // next_ advances before the command starts, so a command that claims frames is not started
    // again when it finishes.
    const ScriptCommand& c = script_.commands[next_++];
    try {
      start(c, host);
    } catch (const ScriptError& e) {
      stop(host, 2, where(c) + e.what());
      return;
    }
    // A command may have made the game ask to quit; the remaining commands are then skipped.
    if (!finished_ && Application::quitRequested()) {
      stop(host, 0);
      return;
    }
  }
  if (!finished_ && !running_ && next_ == script_.commands.size()) stop(host, 0);
}

// Carries out a command at once, or sets running_ when it needs frames, which also ends the loop
// in runCommands. A ScriptError thrown here is caught there and reported with the command's line.
void ScriptPlayer::start(const ScriptCommand& c, AppHost& host) {
  Input& in = Input::instance();
  const auto& n = c.numbers;
  switch (c.kind) {
    case CommandKind::Frames:
      // Zero frames claims nothing, so the next command runs before the same frame.
      if (c.frames > 0) running_ = Running{&c, 0, c.frames};
      break;
    case CommandKind::Until:
      // A condition that already holds costs no frame.
      if (!holds(c, queries_.read(c.query, c.line))) running_ = Running{&c, 0, c.frames};
      break;
    case CommandKind::Click: {
      GameObject* go = Scene::active().find(c.target);
      if (!go) throw ScriptError("click: no object at '" + c.target + "' (the first name must be active)");
      if (!go->activeInHierarchy()) throw ScriptError("click: '" + c.target + "' is inactive");
      std::string why;
      const auto at = PointerRouting::locate(*go, why);
      if (!at) throw ScriptError("cannot click '" + c.target + "': " + why);
      // The point is fixed now and used for both frames: press on the first, release on the
      // second, even if the object moves between them.
      running_ = Running{&c, 0, 2, *at};
      break;
    }
    case CommandKind::Press:
      in.setPointer({n[0], n[1]});
      in.pointerDown(0);
      break;
    case CommandKind::Move: in.setPointer({n[0], n[1]}); break;
    case CommandKind::Release:
      in.setPointer({n[0], n[1]});
      in.pointerUp(0);
      break;
    // One frame more than the steps, for the press at the start. With 10 steps, frame 0 presses,
    // frames 1 to 9 move, and frame 10 reaches the end and releases.
    case CommandKind::Drag: running_ = Running{&c, 0, c.frames + 1}; break;
    case CommandKind::Touch2:
      second_ = SecondFinger{{n[0], n[1]}, {n[2], n[3]}, 0};
      in.setSecondTouch(second_->from);
      break;
    case CommandKind::Touch2End:
      second_.reset();
      in.setSecondTouch(std::nullopt);
      break;
    case CommandKind::Wheel: in.wheel(n[0]); break;
    case CommandKind::Key: running_ = Running{&c, 0, 2}; break;
    case CommandKind::KeyDown: in.keyDown(c.key); break;
    case CommandKind::KeyUp: in.keyUp(c.key); break;
    case CommandKind::Pause: host.pause(); break;
    case CommandKind::Resume: host.resume(); break;
    case CommandKind::Quit: stop(host, 0); break;
    case CommandKind::StoreSet:
      if (c.storeType == StoreType::Int) playerPrefs().setInt(c.target, c.value.get<int>());
      if (c.storeType == StoreType::Float) playerPrefs().setFloat(c.target, c.value.get<float>());
      if (c.storeType == StoreType::String) playerPrefs().setString(c.target, c.value.get<std::string>());
      break;
    case CommandKind::StoreDeleteAll: playerPrefs().deleteAll(); break;
    case CommandKind::Set: ScriptQueries::write(c.query, c.value); break;
    case CommandKind::Call: ScriptQueries::call(c.callee, c.args); break;
    case CommandKind::Print:
      // dump quotes and escapes the query text, so quotes inside it do not break the JSON line.
      writeLine(stdout, "{\"query\": " + Json(c.query.text).dump() +
                            ", \"value\": " + ScriptQueries::format(queries_.read(c.query, c.line)) + "}");
      break;
    case CommandKind::Expect: {
      const Json v = queries_.read(c.query, c.line);
      // A mismatch stops with 1, while a query that throws ends as a script error with 2.
      if (!holds(c, v))
        stop(host, 1, "expect failed: " + std::to_string(c.line) + ": got " + ScriptQueries::format(v));
      break;
    }
    case CommandKind::Screenshot: {
      if (!host.renderer()) throw ScriptError("screenshot: this run has no display to draw with");
      // A stale file must not pass for this frame's picture.
      std::error_code ec;
      std::filesystem::remove(c.target, ec);
      host.requestScreenshot(c.target);
      // Claims one frame so that it gets drawn before checkRunning looks for the file.
      running_ = Running{&c, 0, 1};
      break;
    }
    case CommandKind::Seed: Random::global().reseed(c.seed); break;
    // Stores the value read now, not the query, so later changes in the game do not affect it.
    case CommandKind::Let: queries_.let(c.target, queries_.read(c.query, c.line)); break;
    case CommandKind::Spawn:
      ScriptQueries::spawn(c.target, {c.numbers[0], c.numbers[1], c.numbers[2]}, c.parent);
      break;
  }
}

void ScriptPlayer::feed(const Running& r) const {
  Input& in = Input::instance();
  const ScriptCommand& c = *r.command;
  if (c.kind == CommandKind::Click) {
    // Set on both frames, so the release lands where the press did.
    in.setPointer(r.at);
    if (r.frame == 0)
      in.pointerDown(0);
    else
      in.pointerUp(0);
  } else if (c.kind == CommandKind::Key) {
    if (r.frame == 0)
      in.keyDown(c.key);
    else
      in.keyUp(c.key);
  } else if (c.kind == CommandKind::Drag) {
    const Vec2 from{c.numbers[0], c.numbers[1]}, to{c.numbers[2], c.numbers[3]};
    if (r.frame == 0) {
      in.setPointer(from);
      in.pointerDown(0);
      return;
    }
    // For a drag from x 0 to 100 in 10 steps, frame 3 puts the pointer at 30.
    in.setPointer(stepTowards(from, to, r.frame, c.frames));
    if (r.frame == c.frames) in.pointerUp(0);
  }
}

bool ScriptPlayer::holds(const ScriptCommand& c, const Json& actual) {
  if (!c.expectedVar) return ScriptQueries::compare(actual, c.op, c.value);
  // The right-hand side is read afresh at each check, so an until compares two current values.
  return ScriptQueries::compare(actual, c.op, queries_.read(*c.expectedVar, c.line));
}

void ScriptPlayer::moveSecondFinger() {
  // After the last step the finger stays down at its end point until the command that lifts it.
  if (!second_ || second_->step >= kTouch2Frames) return;
  ++second_->step;
  Input::instance().setSecondTouch(stepTowards(second_->from, second_->to, second_->step, kTouch2Frames));
}

void ScriptPlayer::stop(AppHost& host, int code, const std::string& message) {
  if (!message.empty()) writeLine(stderr, message);
  // From here both frame hooks return early, so nothing more of the script runs whenever the host
  // actually quits.
  finished_ = true;
  exitCode_ = code;
  host.quit(code);
}

}  // namespace

std::unique_ptr<ScriptDriver> ScriptDriver::load(const std::string& fileOrDash, std::string& error) {
  std::string text;
  if (fileOrDash == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(fileOrDash, std::ios::binary);
    if (!in) {
      error = "cannot read script '" + fileOrDash + "': " + std::strerror(errno);
      return nullptr;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  return fromText(std::move(text), fileOrDash == "-" ? "<stdin>" : fileOrDash, error);
}

// Parsing covers the whole text before a player exists, so a syntax error near the end prevents
// the first command from running too.
std::unique_ptr<ScriptDriver> ScriptDriver::fromText(std::string text, std::string name, std::string& error) {
  auto script = ScriptParser::parse(text, error);
  if (!script) return nullptr;
  return std::make_unique<ScriptPlayer>(std::move(*script), std::move(name));
}

}  // namespace eng
