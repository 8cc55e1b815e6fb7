#pragma once
// Constructors of the backends, one file each; RenderContext::create picks one.
#include <memory>
#include <string>

#include "engine/render/RenderContext.h"

namespace eng::detail {

std::unique_ptr<RenderContext> createWindowContext(const RenderContextDef& def, std::string& error);
std::unique_ptr<RenderContext> createOffscreenContext(const RenderContextDef& def, std::string& error);
std::unique_ptr<RenderContext> createNoneContext(const RenderContextDef& def);

}  // namespace eng::detail
