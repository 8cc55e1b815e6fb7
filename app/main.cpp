// glintrun: command line, profile choice and host start.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "engine/audio/AudioTypes.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Localization.h"
#include "engine/data/Resources.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/GameScenes.h"
#include "engine/platform/ScriptDriver.h"
#include "src/registry.h"

int main(int argc, char** argv) {
  CLI::App cli{"glintrun - a 3D marble game"};
  std::string profile = "run";
  bool headless = false;
  std::string dataDir, layout, lang, size = "540x960", script, screenshot;
  uint64_t seed = 1;
  int frames = -1;
  bool stats = false;
  cli.add_option("--profile", profile, "run (cylinder runs) or arena (launcher stages)")
      ->check(CLI::IsMember({"run", "arena"}));
  cli.add_flag("--headless", headless, "no window, no audio device, fixed frame clock");
  cli.add_option("--data", dataDir, "data folder (default $XDG_DATA_HOME/glintrun)");
  cli.add_option("--layout", layout, "stage layout XML to play instead of the profile's");
  cli.add_option("--seed", seed, "seed of the random generator");
  cli.add_option("--lang", lang, "language code (en, ko, ja)");
  cli.add_option("--size", size, "window or screenshot size WxH");
  cli.add_option("--script", script, "driver script to play (- for stdin)");
  cli.add_option("--frames", frames, "without a script: quit after N frames");
  cli.add_option("--screenshot", screenshot, "without a script: PNG of the last frame");
  cli.add_flag("--stats", stats, "print frame timings as JSON at exit");
  cli.set_version_flag("--version", "glintrun " + eng::Application::version());
  CLI11_PARSE(cli, argc, argv);

  eng::HostOptions opt;
  opt.headless = headless;
  opt.dataDir = dataDir;
  opt.seed = seed;
  opt.stats = stats;
  int w = 0, h = 0;
  if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
    std::cerr << "--size must look like 540x960\n";
    return 2;
  }
  opt.size = {w, h};
  if (!screenshot.empty()) opt.screenshot = screenshot;
  opt.frames = frames;
  if (headless && frames < 0 && script.empty()) opt.frames = 300;  // a 5 s demo

  std::unique_ptr<eng::ScriptDriver> driver;
  if (!script.empty()) {
    std::string error;
    driver = eng::ScriptDriver::load(script, error);
    if (!driver) {
      std::cerr << error << "\n";
      return 2;
    }
    opt.needsOffscreenGl = driver->takesScreenshots();
  }
  opt.needsOffscreenGl = opt.needsOffscreenGl || opt.screenshot.has_value();
  if (!lang.empty()) eng::Application::setSystemLanguage(lang);
  eng::Localization::instance().setLanguage(eng::Localization::startupLanguage(lang, std::getenv("LANG")));

  eng::AppHost host(opt);
  if (!host.start()) return 4;
  eng::registerEngineTypes();
  game::registerGameTypes();
  if (driver) host.setDriver(std::move(driver));

  eng::GameScenes scenes(profile, layout);
  int code = 0;
  try {
    code = host.run([&] { scenes.loadFirst(); });
  } catch (const eng::DataError& e) {
    eng::log::error("{}", e.what());
    code = 3;
  }
  eng::SceneManager::shutdown();
  eng::shutdownAudio();
  return code;
}
