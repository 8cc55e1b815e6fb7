#pragma once
// What the shop's pieces share: whether a skin is owned, the turning preview
// of a skin drawn over the interface, and putting a skin on the marble in
// play.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game::economy {

// The default marble is everyone's; any other skin once it was bought.
// A skin's ownership mark is kept under the skin's own resource name, which
// starts with "mb_" like no other key of the store.
bool ownsSkin(std::string_view skin);
// The stored skin choice, "marble" when none was made.
std::string wornSkin();
// Marks the skin owned, writes the store at once and offers the skin in the
// shop's collection list.
void recordOwned(const std::string& skin);
// Shows in the shop's collection list ("mbColleContent", its buttons named by
// skin resource) exactly the skins the player owns.
void offerOwnedSkins();

// The template a skin is made from. The car pseudo-skin "rr_car_basic" is
// the car as authored, so it is made from the rider the car comes with.
// Null for a skin with no template.
const eng::GameObject* skinSource(std::string_view skin);

// Layer the over-interface camera draws.
inline constexpr int kPreviewLayer = 14;
inline constexpr const char* kPreviewName = "objitemui";
// The slow turn previews are shown with, on their stand.
inline constexpr const char* kPreviewController = "animator/TavrelNewLogo";

// Replaces any preview with a copy of the skin at `at`, as a child of
// `parent`: untagged, without its rigid body, on the preview layer. Null when
// the skin's template cannot be loaded.
eng::GameObject* showPreview(std::string_view skin, eng::Vec3 at, eng::Quat rotation, eng::Transform* parent);

// Swaps the marble in play (tagged "marble") for `skin` where it stands,
// riding in the car when there is one, with the appearance effect; nothing
// when no marble is in play or it already wears the skin.
void dressMarble(const std::string& skin, eng::Transform* effectParent);

}  // namespace game::economy
