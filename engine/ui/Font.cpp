/*
 * Builds fonts as ordered lists of faces and looks characters up through them. The faces come from
 * FontFace::get and are held here as plain pointers, so a Font does not delete them.
 */
#include "engine/ui/Font.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/internal/FontFace.h"

namespace eng {
namespace {

std::string envOr(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return v && *v ? v : fallback;
}

std::vector<detail::FontFace*> defaultFaces() {
  return {&detail::FontFace::get(Font::latinPath()), &detail::FontFace::get(Font::cjkPath(), 0)};
}

}  // namespace

std::string Font::latinPath() { return envOr("GLINTRUN_FONT_LATIN", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); }

std::string Font::cjkPath() { return envOr("GLINTRUN_FONT_CJK", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"); }

std::pair<detail::FontFace*, int> Font::glyphFor(char32_t codePoint) const {
  for (detail::FontFace* f : faces_)
    if (const int g = f->glyphIndex(codePoint)) return {f, g};
  return {nullptr, 0};
}

detail::FontFace* Font::primary() const {
  for (detail::FontFace* f : faces_)
    if (f->valid()) return f;
  return nullptr;
}

const Font& Font::fallback() {
  // Built on first use and kept, so the returned reference stays valid.
  static const Font font(defaultFaces());
  return font;
}

std::unique_ptr<Asset> Font::load(std::string_view name) {
  if (name == "default") return std::make_unique<Font>(defaultFaces());
  if (name == "cjk") {
    return std::make_unique<Font>(
        std::vector<detail::FontFace*>{&detail::FontFace::get(cjkPath(), 0), &detail::FontFace::get(latinPath())});
  }
  for (const char* ext : {".ttf", ".ttc", ".otf"}) {
    const auto file = Resources::path("fonts/" + std::string(name) + ext);
    std::error_code ec;
    // Extensions are tried in order and the first regular file wins. Passing ec turns a file
    // system error into a miss instead of an exception.
    if (std::filesystem::is_regular_file(file, ec)) {
      std::vector<detail::FontFace*> faces{&detail::FontFace::get(file.string(), 0)};
      // The default faces follow the named one, so characters it lacks can still be drawn.
      for (detail::FontFace* f : defaultFaces()) faces.push_back(f);
      return std::make_unique<Font>(std::move(faces));
    }
  }
  log::error("no font named '{}' (known: default, cjk, or a file in assets/fonts/)", name);
  return nullptr;
}

}  // namespace eng
