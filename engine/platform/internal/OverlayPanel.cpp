/*
 * Builds a simple dark screen out of scene objects: makePanel creates the root canvas with a
 * full-size shade, and addLabel and addButton then hang centred text and clickable boxes under the
 * parent the caller passes. The functions create their objects in the active scene and return
 * them, so the caller can go on adjusting them.
 */
#include "engine/platform/internal/OverlayPanel.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::overlay {
namespace {
// Above the game's "CanvasTop" whatever order the content gives it.
constexpr int kOverlayOrder = 30000;
const Vec2 kLabelSize{960, 120};
const Vec2 kButtonSize{360, 140};

GameObject* element(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject* go = Scene::active().createObject(name, &parent.transform());
  auto* rt = go->addComponent<RectTransform>();
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return go;
}
}  // namespace

GameObject* makePanel(const std::string& name) {
  GameObject* root = Scene::active().createObject(name);
  root->addComponent<RectTransform>();
  root->addComponent<Canvas>()->sortingOrder = kOverlayOrder;
  GameObject* shade = Scene::active().createObject("shade", &root->transform());
  auto* rt = shade->addComponent<RectTransform>();
  // Anchors at opposite corners with a zero sizeDelta stretch the shade to exactly its parent's
  // size, whatever that is.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  shade->addComponent<Image>()->color = Color{0.05f, 0.05f, 0.08f, 0.92f};
  return root;
}

GameObject* addLabel(GameObject& parent, const std::string& name, const std::string& text, Vec2 at, float fontSize) {
  GameObject* go = element(parent, name, at, kLabelSize);
  auto* t = go->addComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  // A button's label lies over its Image, so the text must not catch the pointer in its place.
  t->raycastTarget = false;
  return go;
}

GameObject* addButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 at,
                      GameObject& target, const std::string& componentMethod) {
  GameObject* go = element(parent, name, at, kButtonSize);
  go->addComponent<Image>()->color = Color{0.92f, 0.92f, 0.95f, 1};
  auto* button = go->addComponent<Button>();
  MethodBinding call;
  call.target = &target;
  call.hasTarget = true;
  call.method = componentMethod;
  button->onClick.calls.push_back(call);
  GameObject* text = addLabel(*go, "label", label, {0, 0}, 44);
  // addLabel gave the text kLabelSize, 960 wide against the button's 360, so it is cut down to the
  // button's own box.
  text->getComponent<RectTransform>()->sizeDelta = kButtonSize;
  text->getComponent<Text>()->color = Color{0.1f, 0.1f, 0.12f, 1};
  return go;
}

}  // namespace eng::overlay
