#pragma once
// A pass's program is built the first time the pass has something to draw: the
// driver holds about a megabyte for every linked program, so one that no frame
// needs should cost nothing.

#include <functional>
#include <optional>

#include "engine/render/Shader.h"

namespace eng::detail {

// Runs `build` (which fills `shader` and looks up its uniforms) when `shader` is
// still empty. A program that fails to build is logged once, with the driver's
// message; false then and ever after, and the pass leaves its draws out.
bool programReady(std::optional<Shader>& shader, const std::function<void()>& build);

}  // namespace eng::detail
