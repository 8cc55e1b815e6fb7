#pragma once
// Collects stages and bases and writes them as one layout document, sorted
// (zones in order, then bases by number) so regenerating gives the same bytes.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace layoutgen {

struct Element {
  std::string name;
  eng::Vec3 position{0.0f};
  eng::Vec3 euler{0.0f};
  std::optional<eng::Vec3> scale;
  std::string parentName;
  // Extra fields in the order written ("childNum", "mbNum", "ortho", ...).
  std::vector<std::pair<std::string, std::string>> extra;
};

class LayoutWriter {
public:
  void addStage(int zone, int number, std::vector<Element> elements);
  void addBase(int number, std::vector<Element> elements);
  std::string text() const;
  int stageCount() const { return static_cast<int>(stages_.size()); }
  int baseCount() const { return static_cast<int>(bases_.size()); }

private:
  std::map<std::pair<int, int>, std::vector<Element>> stages_;
  std::map<int, std::vector<Element>> bases_;
};

}  // namespace layoutgen
