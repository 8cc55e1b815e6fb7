#pragma once
// What the link recorder of headless runs took and refused, readable by
// scripts as OpenedLinks.opened / OpenedLinks.refused. It lives on an object
// of the active scene, made when the first link arrives.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

class OpenedLinks final : public Component {
public:
  std::vector<std::string> opened;
  std::vector<std::string> refused;

  static void recordOpened(std::string url);
  static void recordRefused(std::string url);

  static void reflect(TypeBuilder<OpenedLinks>& b);
};

}  // namespace eng
