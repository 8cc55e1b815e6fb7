#pragma once
// Whether the press under the pointer landed on an interface element (a
// panel, a button) rather than on the touch pad behind the playfield. The
// engine hands every press to the collider under it as well, so the launcher
// and the pad's helpers ask before taking it.
namespace game {

bool pressOnInterface();

}  // namespace game
