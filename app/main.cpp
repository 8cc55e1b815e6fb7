// glintrun: command line, profile choice and host start.
#include <CLI/CLI.hpp>

#include <malloc.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Calendar.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Localization.h"
#include "engine/data/Resources.h"
#include "engine/platform/AdConsent.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/GameScenes.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/ScriptDriver.h"
#include "src/registry.h"

namespace {

constexpr int kCommandLineError = 2;
constexpr int kContentError = 3;
constexpr int kDisplayError = 4;

// A bad command line gets one line naming the option, then exit 2.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The whole text as a number of type T, nothing left over, in T's range.
template <class T> std::optional<T> wholeNumber(std::string_view text) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

glm::ivec2 parseSize(const std::string& text) {
  constexpr unsigned kMin = 16, kMax = 8192;
  const size_t x = text.find('x');
  const auto w = x == std::string::npos ? std::nullopt : wholeNumber<unsigned>(std::string_view(text).substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : wholeNumber<unsigned>(std::string_view(text).substr(x + 1));
  if (!w || !h || *w < kMin || *h < kMin || *w > kMax || *h > kMax)
    throw UsageError(fmt::format("--size: '{}' is not WIDTHxHEIGHT with each from {} to {} (like 540x960)", text,
                                 kMin, kMax));
  return {static_cast<int>(*w), static_cast<int>(*h)};
}

uint64_t parseSeed(const std::string& text) {
  const auto v = wholeNumber<uint64_t>(text);
  if (!v) throw UsageError(fmt::format("--seed: '{}' is not a whole number from 0 to {}", text, UINT64_MAX));
  return *v;
}

int parseFrames(const std::string& text) {
  if (text.empty()) return -1;
  const auto v = wholeNumber<int>(text);
  if (!v || *v < 0) throw UsageError(fmt::format("--frames: '{}' is not a whole number of frames (0 or more)", text));
  return *v;
}

eng::CalendarDay parseDate(const std::string& text) {
  const auto day = eng::Calendar::parse(text);
  if (!day) throw UsageError(fmt::format("--date: '{}' is not a real day written YYYY-MM-DD", text));
  return *day;
}

void requireFolderOrNothing(const std::string& option, const std::string& path) {
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec))
    throw UsageError(fmt::format("{}: '{}' is a file, not a folder", option, path));
}

void requireFileOrStdin(const std::string& option, const std::string& path) {
  std::error_code ec;
  if (path == "-") return;
  if (std::filesystem::is_directory(path, ec))
    throw UsageError(fmt::format("{}: '{}' is a folder, not a file", option, path));
  if (!std::filesystem::exists(path, ec)) throw UsageError(fmt::format("{}: '{}' does not exist", option, path));
}

// A script that does not read as a script: its own "script:LINE: message".
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  std::string profile = "run";
  bool headless = false;
  std::string dataDir, layout, lang, size = "540x960", script, screenshot, date, seed = "1", frames, ads, games;
  bool stats = false;
};

void addOptions(CLI::App& cli, CommandLine& c) {
  cli.add_option("--profile", c.profile, "run (cylinder runs) or arena (launcher stages)")
      ->check(CLI::IsMember({"run", "arena"}));
  cli.add_flag("--headless", c.headless, "no window, no audio device, fixed frame clock");
  cli.add_option("--data", c.dataDir, "data folder (default $XDG_DATA_HOME/glintrun)");
  cli.add_option("--layout", c.layout, "stage layout XML to play instead of the profile's");
  cli.add_option("--seed", c.seed, "seed of the random generator (0 to 2^64-1)");
  cli.add_option("--date", c.date, "the calendar day the game believes it is, YYYY-MM-DD");
  cli.add_option("--lang", c.lang, "language code (en, ko, ja)");
  cli.add_option("--size", c.size, "window or screenshot size WxH");
  cli.add_option("--script", c.script, "driver script to play (- for stdin)");
  cli.add_option("--frames", c.frames, "without a script: quit after N frames");
  cli.add_option("--screenshot", c.screenshot, "without a script: PNG of the last frame");
  cli.add_flag("--stats", c.stats, "print frame timings as JSON at exit");
  cli.add_option("--ads", c.ads, "rewarded-video stand-in: fail-load, fail-show, close-early (comma-separated)");
  cli.add_option("--games", c.games, "games-service stand-in: fail-sign-in, fail-reports, answer-twice (comma-separated)");
  cli.set_version_flag("--version", "glintrun " + eng::Application::version());
}

// The local ad, games and share stand-ins: how videos and the service
// behave, whether the consent form is asked (only of a player at a window:
// headless and scripted runs have nobody to answer it), where shared files go.
void setStandIns(const CommandLine& c) {
  std::string error;
  if (!eng::RewardedAdStandIn::settings().parse(c.ads, error)) throw UsageError("--ads: " + error);
  if (!eng::GamesServiceStandIn::settings().parse(c.games, error)) throw UsageError("--games: " + error);
  eng::AdConsent::setRequiredWhereAsked(!c.headless && c.script.empty());
  if (!c.dataDir.empty()) eng::Application::setCacheFolder(std::filesystem::path(c.dataDir) / "cache");
}

eng::HostOptions hostOptions(const CommandLine& c) {
  eng::HostOptions opt;
  opt.headless = c.headless;
  requireFolderOrNothing("--data", c.dataDir);
  opt.dataDir = c.dataDir;
  opt.seed = parseSeed(c.seed);
  opt.stats = c.stats;
  opt.size = parseSize(c.size);
  if (!c.screenshot.empty()) opt.screenshot = c.screenshot;
  opt.frames = parseFrames(c.frames);
  if (c.headless && opt.frames < 0 && c.script.empty()) opt.frames = 300;  // a 5 s demo
  opt.needsOffscreenGl = opt.screenshot.has_value();
  return opt;
}

// Headless runs believe it is a fixed day unless told, so no run depends on
// when it happens; a window shows the player's own day.
void setCalendar(const CommandLine& c) {
  if (!c.date.empty())
    eng::Calendar::setFixed(parseDate(c.date));
  else if (c.headless)
    eng::Calendar::setFixed(eng::Calendar::kFixedDefault);
  else
    eng::Calendar::useLocalClock();
}

std::unique_ptr<eng::ScriptDriver> loadScript(const std::string& script) {
  if (script.empty()) return nullptr;
  requireFileOrStdin("--script", script);
  std::string error;
  auto driver = eng::ScriptDriver::load(script, error);
  if (!driver) throw ScriptError(error);
  return driver;
}

}  // namespace

int main(int argc, char** argv) {
  // Large blocks get their own mappings and go back to the system when freed.
  // glibc's default raises this bar after the first large free, so what
  // loading parses and drops would stay in the heap for the whole game.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Until the data folder is known, warnings go to stderr and are kept for the log.
  eng::log::initEarly();
  CLI::App cli{"glintrun - a 3D marble game"};
  CommandLine c;
  addOptions(cli, c);
  eng::HostOptions opt;
  std::unique_ptr<eng::ScriptDriver> driver;
  try {
    cli.parse(argc, argv);
    opt = hostOptions(c);
    setCalendar(c);
    setStandIns(c);
    driver = loadScript(c.script);
  } catch (const CLI::Success& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "glintrun: " << e.what() << " (see --help)\n";
    return kCommandLineError;
  } catch (const UsageError& e) {
    std::cerr << "glintrun: " << e.what() << "\n";
    return kCommandLineError;
  } catch (const ScriptError& e) {
    std::cerr << e.what() << "\n";
    return kCommandLineError;
  }
  if (driver) opt.needsOffscreenGl = opt.needsOffscreenGl || driver->takesScreenshots();

  if (!c.lang.empty()) eng::Application::setSystemLanguage(c.lang);
  eng::AppHost host(opt);
  int code = 0;
  try {
    host.openData();
    eng::Localization::instance().setLanguage(eng::Localization::startupLanguage(c.lang, std::getenv("LANG")));
    eng::GameScenes scenes(c.profile, c.layout);
    scenes.checkContent();
    if (host.start()) {
      eng::registerEngineTypes();
      game::registerGameTypes();
      if (driver) host.setDriver(std::move(driver));
      code = host.run([&] { scenes.loadFirst(); });
    } else {
      code = kDisplayError;
    }
  } catch (const eng::DataError& e) {
    eng::log::error("{}", e.what());
    code = kContentError;
  }
  eng::SceneManager::shutdown();
  eng::shutdownAudio();
  return code;
}
