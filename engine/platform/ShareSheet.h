#pragma once
// The native share sheet, as a local stand-in: the shared files stay where
// the caller wrote them in the cache folder, the subject and text are written
// beside them, and a sheet on screen ("shareSheet") names the shared path
// until it is closed with its "done" button.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

struct ShareRequest {
  std::vector<std::filesystem::path> files;
  std::string subject;
  std::string text;
};

class ShareSheet {
public:
  static constexpr const char* kTextFile = "shared text.txt";
  // A plain file name inside the cache folder (created when missing); false
  // with `error` when the name would leave it or the folder cannot be made.
  static bool cacheFile(const std::string& name, std::filesystem::path& out, std::string& error);
  // False, with `error`, when the text cannot be written; nothing is shown then.
  static bool share(const ShareRequest& request, std::function<void()> dismissed, std::string& error);
};

class ShareSheetOverlay final : public Component {
public:
  static constexpr const char* kObjectName = "shareSheet";
  std::string sharedPath;
  std::string sharedText;
  void done();
  static void reflect(TypeBuilder<ShareSheetOverlay>& b);

private:
  friend class ShareSheet;
  std::function<void()> dismissed_;
};

}  // namespace eng
