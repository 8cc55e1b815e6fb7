#pragma once
// What the game may ask of the application: quit, pause state, identity,
// language, opening links. The host answers and drives pause/resume/quit.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

class Application {
public:
  // The game's own quit: the host ends the run after this frame (exit 0).
  static void quit();
  static bool quitRequested();
  static void clearQuit();

  static bool isPaused();
  // Called by the host on focus loss/minimise and back.
  static void setPaused(bool paused);

  static const std::string& identifier();
  static const std::string& version();
  // "en", "ko", "ja", ...: --lang, else $LANG, else "en".
  static const std::string& systemLanguage();
  static void setSystemLanguage(std::string code);

  // The temporary cache folder (shared screenshots): "cache" in the data
  // folder when one is given, else $XDG_CACHE_HOME/glintrun. Not created here.
  static std::filesystem::path cacheFolder();
  static void setCacheFolder(std::filesystem::path folder);

  // Opens an http(s) link with xdg-open (an argument vector, never a shell);
  // anything else is refused and logged. Returns whether it was handed over.
  static bool openUrl(std::string_view url);
  // Headless runs record links instead of opening them; the recorder keeps
  // what it took and what it refused in an "OpenedLinks" component.
  static void setOpenUrlRecorder(bool record);
  static const std::string& lastOpenedUrl();
};

}  // namespace eng
