#pragma once
// What layout documents share inside: the parsed tree a node points back to,
// the line index that turns its offsets into lines for messages, and the
// literal element paths they are searched by.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace eng::detail {

// Layouts are tens of thousands of elements that each hold one number: keeping
// that text in the element itself, not in a child node of its own, halves the tree.
constexpr unsigned kXmlParseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

// A source text's name and where each of its lines starts.
struct XmlLines {
  std::string name;
  std::vector<std::size_t> starts{0};

  XmlLines(std::string sourceName, std::string_view text);
  // 1-based line and column of a byte offset.
  std::pair<int, int> position(std::size_t offset) const;
};

}  // namespace eng::detail

namespace eng {

// A parsed tree of all or part of a source text that begins `base` bytes in.
struct XmlSource {
  pugi::xml_document doc;
  std::shared_ptr<const detail::XmlLines> lines;
  std::size_t base = 0;

  std::pair<int, int> position(std::size_t offset) const { return lines->position(base + offset); }
};

}  // namespace eng

namespace eng::detail {

// The steps of "a/b/c" (a leading slash allowed); empty, with a warning, when a
// step is empty.
std::vector<std::string_view> xmlPathSteps(std::string_view path);

// The element children named `steps[i]`, then theirs named `steps[i + 1]`, ...
// of `level`, in document order: parents are in order, and an earlier parent's
// children all come before a later parent's.
std::vector<pugi::xml_node> descend(std::vector<pugi::xml_node> level, const std::vector<std::string_view>& steps,
                                    std::size_t first);

}  // namespace eng::detail
