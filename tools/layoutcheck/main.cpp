// layoutcheck: reports every malformed element and broken content rule of a
// stage layout document without running the game. Exit 1 on any error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/LoadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/XmlDocument.h"
#include "src/stage/LayoutChecker.h"
#include "src/stage/SceneObjectNames.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fprintf(stderr, "usage: layoutcheck FILE [--profile run|arena] [--assets DIR]\n");
  return 2;
}

// Collects file names without their extension, so "pin.json" yields "pin". Subfolders are not
// searched, and a folder that cannot be opened gives an empty set because ec suppresses the
// exception.
game::LayoutRules::NameSet templateNames(const fs::path& folder) {
  game::LayoutRules::NameSet names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  return names;
}

}  // namespace

// Exit code 2 means the check never ran, through bad arguments or unusable scene data, and its
// message goes to stderr. Findings and the summary go to stdout.
int main(int argc, char** argv) {
  std::string file;
  std::string profileName = "run";
  fs::path assets;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // An option given last, without its value, fails this test and also the "--" test below, so it
    // ends in usage. A second file name does too.
    if (a == "--profile" && i + 1 < argc) {
      profileName = argv[++i];
    } else if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (!a.starts_with("--") && file.empty()) {
      file = a;
    } else {
      return usage();
    }
  }
  // The profile is validated here, so the two-way choices below can treat anything other than
  // "run" as "arena".
  if (file.empty() || (profileName != "run" && profileName != "arena")) return usage();
  const auto profile = profileName == "run" ? game::LayoutProfile::run : game::LayoutProfile::arena;
  if (assets.empty()) assets = eng::Resources::root();

  game::SceneObjectNames::NameSet scene;
  try {
    // The profile also picks the scene whose object names the layout may refer to.
    scene = game::SceneObjectNames::fromFile(assets / "scenes" / (profileName == "run" ? "game.json" : "arena.json"));
  } catch (const eng::DataError& e) {
    std::fprintf(stderr, "layoutcheck: %s\n", e.what());
    return 2;
  }
  // The builder cannot run without these, so the scene is taken to hold them.
  for (const char* name : {"Gcont", "MainCamera", "basic"}) scene.insert(name);

  // The lambda holds scene by reference, so scene must outlive rules and already be complete when
  // the check runs.
  const game::LayoutRules rules(templateNames(assets / "templates"),
                                [&scene](std::string_view n) { return scene.find(n) != scene.end(); });
  const eng::XmlDocument doc = eng::XmlDocument::load(file);
  const game::LayoutCheckReport report = game::LayoutChecker(rules, profile).check(doc);

  const std::string shown = fs::path(file).filename().string();
  for (const game::LayoutProblem& p : report.problems) std::printf("%s\n", p.format(shown).c_str());
  std::printf("%s: %d stages, %d bases, %d elements: %d errors, %d warnings\n", shown.c_str(), report.stages,
              report.bases, report.elements, report.errorCount(), report.warningCount());
  // Warnings are counted in the summary but leave the exit code at 0.
  return report.errorCount() > 0 ? 1 : 0;
}
