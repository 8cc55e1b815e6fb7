#pragma once
// A layout document read a section at a time. The whole text is checked once
// and kept, with an index of the root's child elements (the stages); a child
// is parsed only when a path first reaches it, so only the stages in play hold
// a tree. Paths and nodes work as on XmlDocument, except that the root itself
// is never loaded whole: a path must go at least one step below it. Nodes stay
// valid while the sections live (moving them keeps them valid).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/XmlDocument.h"

namespace eng {

namespace detail {
struct XmlLines;
}

class XmlSections {
public:
  static XmlSections parse(std::string text, std::string sourceName);
  // Reads and parses a file; an unreadable file is an error like a malformed one.
  static XmlSections load(const std::filesystem::path& file);

  XmlSections(XmlSections&&) noexcept;
  XmlSections& operator=(XmlSections&&) noexcept;
  ~XmlSections();

  bool ok() const { return !error_; }
  // Only meaningful when !ok().
  const XmlError& error() const { return *error_; }
  const std::string& sourceName() const;
  // The text it was read from, kept whole, well-formed or not.
  const std::string& text() const { return text_; }

  // As XmlDocument::selectNodes, for paths of two steps or more.
  std::vector<XmlNode> selectNodes(std::string_view path) const;
  // Whether the root has a child element of that name, without parsing it.
  bool hasSection(std::string_view name) const;
  // The names of the root's child elements, in document order.
  std::vector<std::string> sectionNames() const;
  // How many sections have been parsed so far.
  std::size_t parsedSections() const;

private:
  struct Section;
  XmlSections();
  // The sections of a document parsed whole from `text`, which they keep.
  static XmlSections fromWhole(XmlDocument whole, std::string text);
  const XmlSource& loaded(const Section& section) const;

  std::string text_;
  std::shared_ptr<const detail::XmlLines> lines_;
  std::string rootName_;
  std::vector<Section> sections_;
  std::optional<XmlError> error_;
};

}  // namespace eng
