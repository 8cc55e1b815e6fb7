/*
 * Appends opened and refused links to one component, created in the active scene on first use and
 * again once its Ref has gone empty.
 */
#include "engine/platform/OpenedLinks.h"

#include "engine/core/Scene.h"

namespace eng {
namespace {
OpenedLinks* recorder() {
  static Ref<OpenedLinks> links;
  if (!links && Scene::active().live()) links = Scene::active().createObject("openedLinks")->addComponent<OpenedLinks>();
  return links.get();
}
}  // namespace

void OpenedLinks::recordOpened(std::string url) {
  // With no recorder and no live scene the link is dropped.
  if (OpenedLinks* r = recorder()) r->opened.push_back(std::move(url));
}

void OpenedLinks::recordRefused(std::string url) {
  if (OpenedLinks* r = recorder()) r->refused.push_back(std::move(url));
}

void OpenedLinks::reflect(TypeBuilder<OpenedLinks>& b) {
  b.field("opened", &OpenedLinks::opened).field("refused", &OpenedLinks::refused);
}

}  // namespace eng
