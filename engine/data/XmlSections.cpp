#include "engine/data/XmlSections.h"

#include "engine/core/Log.h"
#include "engine/data/internal/XmlTree.h"

namespace eng {

struct XmlSections::Section {
  std::string name;
  std::size_t begin = 0;  // the '<' of its start tag
  std::size_t end = 0;    // where the next one begins, or the root's end tag
  mutable std::unique_ptr<XmlSource> source;
};

XmlSections::XmlSections() = default;
XmlSections::XmlSections(XmlSections&&) noexcept = default;
XmlSections& XmlSections::operator=(XmlSections&&) noexcept = default;
XmlSections::~XmlSections() = default;

XmlSections XmlSections::parse(std::string text, std::string sourceName) {
  XmlDocument whole = XmlDocument::parse(text, std::move(sourceName));
  return fromWhole(std::move(whole), std::move(text));
}

XmlSections XmlSections::load(const std::filesystem::path& file) {
  std::string text;
  XmlDocument whole = XmlDocument::load(file, &text);
  return fromWhole(std::move(whole), std::move(text));
}

XmlSections XmlSections::fromWhole(XmlDocument whole, std::string text) {
  // The whole tree exists only here, to check the text and find where each
  // section starts; it is gone before any section is asked for.
  XmlSections s;
  s.lines_ = whole.source_->lines;
  s.text_ = std::move(text);
  if (!whole.ok()) {
    s.error_ = whole.error();
    return s;
  }
  const pugi::xml_node root = whole.source_->doc.document_element();
  s.rootName_ = root.name();
  for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    // An element's offset is that of its name, just past the '<'.
    const auto begin = static_cast<std::size_t>(c.offset_debug()) - 1;
    if (!s.sections_.empty()) s.sections_.back().end = begin;
    s.sections_.push_back(Section{c.name(), begin, 0, nullptr});
  }
  if (!s.sections_.empty()) s.sections_.back().end = s.text_.rfind("</" + s.rootName_);
  return s;
}

const std::string& XmlSections::sourceName() const { return lines_->name; }

const XmlSource& XmlSections::loaded(const Section& section) const {
  if (!section.source) {
    auto source = std::make_unique<XmlSource>();
    source->lines = lines_;
    source->base = section.begin;
    // The text was whole and well formed, so its parts are too; what lies
    // between two sections (space, comments) parses as part of the first.
    const XmlError e = XmlDocument::parseInto(
        *source, std::string_view(text_).substr(section.begin, section.end - section.begin), pugi::parse_fragment);
    if (!e.description.empty()) log::error("xml: <{}> could not be read on its own: {}", section.name, e.message());
    section.source = std::move(source);
  }
  return *section.source;
}

std::vector<XmlNode> XmlSections::selectNodes(std::string_view path) const {
  const std::vector<std::string_view> steps = detail::xmlPathSteps(path);
  if (steps.size() < 2 || steps[0] != rootName_) return {};
  std::vector<XmlNode> out;
  for (const Section& section : sections_) {
    if (section.name != steps[1]) continue;
    const XmlSource& source = loaded(section);
    std::vector<pugi::xml_node> level;
    for (pugi::xml_node c = source.doc.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element) level.push_back(c);
    for (const pugi::xml_node& n : detail::descend(std::move(level), steps, 2))
      out.push_back(XmlNode(n.internal_object(), &source));
  }
  return out;
}

bool XmlSections::hasSection(std::string_view name) const {
  for (const Section& section : sections_)
    if (section.name == name) return true;
  return false;
}

std::vector<std::string> XmlSections::sectionNames() const {
  std::vector<std::string> out;
  out.reserve(sections_.size());
  for (const Section& section : sections_) out.push_back(section.name);
  return out;
}

std::size_t XmlSections::parsedSections() const {
  std::size_t n = 0;
  for (const Section& section : sections_) n += section.source ? 1 : 0;
  return n;
}

}  // namespace eng
