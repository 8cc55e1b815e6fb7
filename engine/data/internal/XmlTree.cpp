/*
 * Turns byte offsets into line and column pairs, and walks pugixml trees along paths of element
 * names. A path is split into steps first; descend then replaces a whole level of nodes with their
 * matching children, one step at a time.
 */
#include "engine/data/internal/XmlTree.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::detail {

XmlLines::XmlLines(std::string sourceName, std::string_view text) : name(std::move(sourceName)) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(i + 1);
}

std::pair<int, int> XmlLines::position(std::size_t offset) const {
  // The first line start beyond the offset comes right after the offset's own line, so its index
  // is the 1-based line number. With starts {0, 5}, offset 5 gives index 2 and column 1.
  const auto it = std::upper_bound(starts.begin(), starts.end(), offset);
  const auto index = static_cast<std::size_t>(it - starts.begin());
  return {static_cast<int>(index), static_cast<int>(offset - starts[index - 1]) + 1};
}

std::vector<std::string_view> xmlPathSteps(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::vector<std::string_view> steps;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    steps.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // An empty path is caught here too, since the loop above yields one empty step for it.
  if (std::ranges::any_of(steps, [](std::string_view s) { return s.empty(); })) {
    log::warn("xml: path '{}' has an empty step and selects nothing", path);
    return {};
  }
  return steps;
}

std::vector<pugi::xml_node> descend(std::vector<pugi::xml_node> level, const std::vector<std::string_view>& steps,
                                    std::size_t first) {
  // With no steps left from `first` on, the level comes back unchanged.
  for (std::size_t i = first; i < steps.size(); ++i) {
    std::vector<pugi::xml_node> next;
    for (const pugi::xml_node& parent : level)
      for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && steps[i] == c.name()) next.push_back(c);
    level = std::move(next);
  }
  return level;
}

}  // namespace eng::detail
