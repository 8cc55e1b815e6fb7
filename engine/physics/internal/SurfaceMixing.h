#pragma once
// Friction and bounce of each new contact point, from the materials of the
// two colliders actually touching (parts of a body may differ).
namespace eng::physics {

// Installs Bullet's contact-added hook (process-wide; only objects flagged
// for custom materials, i.e. ours, reach it).
void installSurfaceMixing();

}  // namespace eng::physics
