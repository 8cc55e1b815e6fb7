/*
 * Calls build only while the optional is empty, so a shader that was filled but is invalid stays
 * in place and is not rebuilt.
 */
#include "engine/render/internal/LazyProgram.h"

#include "engine/core/Log.h"

namespace eng::detail {

bool programReady(std::optional<Shader>& shader, const std::function<void()>& build) {
  if (!shader) build();
  if (shader && shader->valid()) return true;
  const std::string why = shader ? shader->error() : "no program was built";
  log::errorOnce("render-program: " + why, "render: a program failed, its draws are left out: " + why);
  return false;
}

}  // namespace eng::detail
