/*
 * Fills the label on its own object once, when the component starts.
 */
#include "src/game/version.h"

#include "engine/platform/Application.h"
#include "src/game/SceneAccess.h"

namespace game {

void version::start() { scene::setText(&gameObject(), std::string("ver ").append(eng::Application::version())); }

}  // namespace game
