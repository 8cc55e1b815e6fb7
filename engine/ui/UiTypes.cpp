/*
 * Makes the interface's component types known to the type registry and installs the loaders for
 * its two asset types. It has to run before data naming these types is loaded.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

void registerUiTypes() {
  // These calls are made for their effect on the registry; nothing is kept here. A new interface
  // component needs a line of its own.
  TypeRegistry::get<Canvas>();
  TypeRegistry::get<CanvasGroup>();
  TypeRegistry::get<RectTransform>();
  TypeRegistry::get<RectMask2D>();
  TypeRegistry::get<GridLayoutGroup>();
  TypeRegistry::get<Graphic>();
  TypeRegistry::get<Image>();
  TypeRegistry::get<Text>();
  TypeRegistry::get<PointerHandler>();
  TypeRegistry::get<Selectable>();
  TypeRegistry::get<Button>();
  TypeRegistry::get<Slider>();
  TypeRegistry::get<Toggle>();
  TypeRegistry::get<ScrollRect>();
  // Loaders are keyed by the asset's C++ type.
  Assets::registerLoader(typeid(Sprite), &Sprite::load);
  Assets::registerLoader(typeid(Font), &Font::load);
}

}  // namespace eng
