/*
 * Writes the subject and text of a share request to a file in the cache folder, then shows a panel
 * in place of a system share sheet. Its button leads to done, which removes the panel and calls
 * the caller's dismissed function. When share returns false, no panel was made and dismissed is
 * not called.
 */
#include "engine/platform/ShareSheet.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/internal/OverlayPanel.h"

namespace eng {
namespace fs = std::filesystem;

bool ShareSheet::cacheFile(const std::string& name, fs::path& out, std::string& error) {
  const fs::path file(name);
  // Keeps the file inside the cache folder: "a/b.txt" has a parent path, while ".." has none and
  // needs its own test.
  if (name.empty() || file.has_parent_path() || file.is_absolute() || name == "." || name == "..") {
    error = "'" + name + "' is not a plain file name for the cache folder";
    return false;
  }
  const fs::path folder = Application::cacheFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    error = "the cache folder " + folder.string() + " cannot be made" + (ec ? ": " + ec.message() : "");
    return false;
  }
  out = folder / file;
  return true;
}

bool ShareSheet::share(const ShareRequest& request, std::function<void()> dismissed, std::string& error) {
  fs::path textPath;
  if (!cacheFile(kTextFile, textPath, error)) return false;
  {
    std::ofstream out(textPath, std::ios::binary | std::ios::trunc);
    out << request.subject << "\n" << request.text;
    // Flushing here brings a write error to light while it can still be reported; the destructor
    // would swallow it.
    if (!out.flush()) {
      error = "cannot write " + textPath.string();
      return false;
    }
  }
  const std::string shared = request.files.empty() ? textPath.string() : request.files.front().string();
  log::info("shared {} with the text in {}", shared, textPath.string());
  GameObject* root = overlay::makePanel(ShareSheetOverlay::kObjectName);
  auto* sheet = root->addComponent<ShareSheetOverlay>();
  sheet->sharedPath = shared;
  sheet->sharedText = request.text;
  sheet->dismissed_ = std::move(dismissed);
  overlay::addLabel(*root, "title", "Shared", {0, 500}, 64);
  overlay::addLabel(*root, "path", shared, {0, 300}, 36);
  overlay::addLabel(*root, "text", request.subject, {0, 150}, 40);
  // The action is given as text, so it has to match the method name registered in reflect.
  overlay::addButton(*root, "done", "Done", {0, -300}, *root, "ShareSheetOverlay.done");
  return true;
}

void ShareSheetOverlay::done() {
  // Taken out first because the member goes away with the object, and called last so the handler
  // runs after the panel's removal was requested.
  auto dismissed = std::move(dismissed_);
  dismissed_ = nullptr;
  Scene::active().destroy(gameObject());
  if (dismissed) dismissed();
}

void ShareSheetOverlay::reflect(TypeBuilder<ShareSheetOverlay>& b) {
  b.field("sharedPath", &ShareSheetOverlay::sharedPath)
      .field("sharedText", &ShareSheetOverlay::sharedText)
      .method("done", &ShareSheetOverlay::done);
}

}  // namespace eng
