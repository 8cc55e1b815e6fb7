/*
 * Holds the application's process-wide state in one function-local static, which the static
 * methods below read and write. The quit and pause flags are plain values: setting one runs
 * nothing, and whoever drives the loop has to ask for it. Language and cache folder use an
 * explicitly set value first and fall back to the environment. Links pass a check before they are
 * recorded or handed to a child process.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OpenedLinks.h"

extern char** environ;

namespace eng {
namespace {
struct AppState {
  bool quit = false;
  bool paused = false;
  bool record = false;
  std::string language;
  std::string lastUrl;
  std::filesystem::path cache;
};
AppState& appState() {
  static AppState s;
  return s;
}

// Takes the first two characters of the first usable variable, so "ko_KR.UTF-8" gives "ko". An
// unset or one-letter value, "C" or "POSIX" moves on to the next variable.
std::string languageFromEnv() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && std::string_view(v).size() >= 2 && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
      return std::string(v, 2);
  }
  return "en";
}

bool safeUrl(std::string_view url) {
  if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
  // The unsigned type matters: bytes from 0x80 up would be negative in a signed char and be
  // refused as control characters.
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}
}  // namespace

void Application::quit() { appState().quit = true; }
bool Application::quitRequested() { return appState().quit; }
void Application::clearQuit() { appState().quit = false; }
bool Application::isPaused() { return appState().paused; }
void Application::setPaused(bool paused) { appState().paused = paused; }

const std::string& Application::identifier() {
  static const std::string id = "com.glintrun.game";
  return id;
}

const std::string& Application::version() {
  static const std::string v = GLINTRUN_VERSION;
  return v;
}

const std::string& Application::systemLanguage() {
  // The environment is read once and the result kept; setting an empty code makes the next call
  // read it again.
  if (appState().language.empty()) appState().language = languageFromEnv();
  return appState().language;
}

void Application::setSystemLanguage(std::string code) { appState().language = std::move(code); }

std::filesystem::path Application::cacheFolder() {
  if (!appState().cache.empty()) return appState().cache;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // A relative value is ignored, and $HOME/.cache/glintrun is used instead.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "glintrun";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : "/tmp") / ".cache" / "glintrun";
}

void Application::setCacheFolder(std::filesystem::path folder) { appState().cache = std::move(folder); }

void Application::setOpenUrlRecorder(bool record) { appState().record = record; }
const std::string& Application::lastOpenedUrl() { return appState().lastUrl; }

bool Application::openUrl(std::string_view url) {
  if (!safeUrl(url)) {
    log::error("refused to open '{}': only http and https links are opened", url);
    if (appState().record) OpenedLinks::recordRefused(std::string(url));
    return false;
  }
  // Set before the launch, so it names the link even if xdg-open then fails; a refused link leaves
  // the earlier one in place.
  appState().lastUrl = std::string(url);
  if (appState().record) {
    log::info("link (not opened in this run): {}", url);
    OpenedLinks::recordOpened(std::string(url));
    return true;
  }
  // A string_view need not end in a null and argv wants writable text, so the link gets its own
  // copy.
  std::string arg(url);
  std::vector<char*> argv{const_cast<char*>("xdg-open"), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    log::error("could not start xdg-open for {}", url);
    return false;
  }
  // xdg-open returns quickly after handing over; reap it so it leaves no zombie.
  int status = 0;
  // Blocks the caller until the child ends, since its exit status decides the result.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace eng
