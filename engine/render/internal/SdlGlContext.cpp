/*
 * Opens an SDL window with a GL 3.3 core context and hands both back as one owning object. The
 * order of steps matters: note the loaded modules, start video, set the GL attributes, create the
 * window, create the context, then load the GL functions through it. A failure at any of these
 * stages fills in the error text, releases what was acquired so far and returns null. Once the
 * context object exists, its destructor does that release.
 */
#include "engine/render/internal/SdlGlContext.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <glad/gl.h>

#include "engine/core/Log.h"

namespace eng::detail {
namespace {

// Starts SDL's video subsystem on the wanted driver. SDL reads the driver only when
// video starts, so a subsystem already running on another driver cannot be reused.
bool startVideo(const char* driver, std::string& error) {
  // SDL counts subsystem starts, so a running video system is started once more here. Each context
  // can then quit it on destruction without shutting it down for other users.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    // A null driver accepts whichever one is running.
    if (driver && (!current || std::strcmp(current, driver) != 0)) {
      error = fmt::format("video already runs on driver '{}', not '{}'", current ? current : "?", driver);
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    return true;
  }
  // Override priority makes this hint win over the environment variable. It is reset after the
  // start, so a later start without a named driver gets SDL's normal choice again.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!ok) error = SDL_GetError();
  if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return ok;
}

std::set<std::string> loadedModules() {
  std::set<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        // The main program is usually listed with an empty name and is skipped. Returning 0 keeps
        // the walk going.
        if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
        return 0;
      },
      &names);
  return names;
}

// The GL driver that context creation loaded stays for the life of the process:
// tearing it down and loading it again costs every later context, and its
// process-long allocations would otherwise read as leaks once it is unloaded.
void keepModulesLoadedSince(const std::set<std::string>& before) {
  // RTLD_NOLOAD finds only libraries that are still loaded, and RTLD_NODELETE marks them to stay.
  // The handle is deliberately not closed.
  for (const std::string& name : loadedModules())
    if (!before.count(name)) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Owns the window, the GL context and one count of the video subsystem.
class SdlGlContext final : public RenderContext {
public:
  SdlGlContext(RenderBackend backend, SDL_Window* window, SDL_GLContext gl)
      : backend_(backend), window_(window), gl_(gl) {}

  ~SdlGlContext() override {
    // Released in the reverse order of creation, as the context belongs to the window and both
    // need video running.
    SDL_GL_DeleteContext(gl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  RenderBackend backend() const override { return backend_; }
  bool hasGl() const override { return true; }

  glm::ivec2 drawableSize() const override {
    glm::ivec2 size{0};
    // This is in pixels, which on a high-DPI display can be more than the window size that setSize
    // works in.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
  }

  // Zero or negative sizes become 1, since SDL refuses them.
  void setSize(glm::ivec2 size) override { SDL_SetWindowSize(window_, std::max(size.x, 1), std::max(size.y, 1)); }
  void present() override {
    SDL_GL_SwapWindow(window_);
    ++presents_;
  }
  std::uint64_t presents() const override { return presents_; }
  SDL_Window* window() const override { return window_; }

private:
  RenderBackend backend_;
  SDL_Window* window_;
  SDL_GLContext gl_;
  std::uint64_t presents_ = 0;
};

}  // namespace

std::unique_ptr<RenderContext> openSdlGlContext(RenderBackend backend, const RenderContextDef& def,
                                                const SdlGlOptions& options, std::string& error) {
  if (def.size.x <= 0 || def.size.y <= 0) {
    error = fmt::format("window size {}x{}", def.size.x, def.size.y);
    return nullptr;
  }
  // Must come before video starts, so that libraries loaded by the start or by context creation
  // count as new.
  const std::set<std::string> modulesBefore = loadedModules();
  if (!startVideo(options.videoDriver, error)) return nullptr;

  // SDL reads these attributes when it creates the window and context, so setting them later would
  // have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // A window is drawn into directly; an offscreen drawable is never shown, and
  // its frames go into the renderer's own target with its own depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, backend == RenderBackend::Window ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        def.size.x, def.size.y, flags);
  if (!window) {
    error = fmt::format("window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) {
    error = fmt::format("GL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here on ctx owns everything, so an early return needs no cleanup by hand.
  auto ctx = std::make_unique<SdlGlContext>(backend, window, gl);
  keepModulesLoadedSince(modulesBefore);

  // Needs a current context, which SDL_GL_CreateContext has just provided.
  const int version = gladLoadGL(reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress));
  // Version 3.3 becomes 33. A failed load returns 0 and is caught by the same test.
  if (GLAD_VERSION_MAJOR(version) * 10 + GLAD_VERSION_MINOR(version) < 33) {
    error = fmt::format("GL loader found version {}.{}", GLAD_VERSION_MAJOR(version), GLAD_VERSION_MINOR(version));
    return nullptr;
  }
  // Missing vsync is not fatal, and a failure to turn it off is not even reported.
  if (SDL_GL_SetSwapInterval(options.swapInterval) != 0 && options.swapInterval != 0)
    log::warn("render: no vsync: {}", SDL_GetError());
  log::info("render: {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
  return ctx;
}

}  // namespace eng::detail
