#include "engine/data/XmlDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace eng {

// What nodes point back to: the parsed tree, and where each line starts so a
// node's offset becomes a line for messages.
struct XmlSource {
  pugi::xml_document doc;
  std::string name;
  std::vector<std::size_t> lineStarts{0};

  void indexLines(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') lineStarts.push_back(i + 1);
  }
  // 1-based line and column of a byte offset.
  std::pair<int, int> position(std::size_t offset) const {
    const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const auto index = static_cast<std::size_t>(it - lineStarts.begin());
    return {static_cast<int>(index), static_cast<int>(offset - lineStarts[index - 1]) + 1};
  }
};

namespace {

pugi::xml_node wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// Layouts are tens of thousands of elements that each hold one number: keeping
// that text in the element itself, not in a child node of its own, halves the tree.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

template <class T, class Parse> XmlNumber<T> readNumber(const XmlNode& node, std::string_view name, Parse parse) {
  auto text = node.childText(name);
  if (!text) return XmlNumber<T>::absent();
  const auto value = parse(*text);
  if (!value) return XmlNumber<T>::invalid(std::move(*text));
  return XmlNumber<T>::ok(*value, std::move(*text));
}

}  // namespace

std::string XmlError::message() const {
  return sourceName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + description;
}

std::string_view XmlNode::name() const { return node_ ? std::string_view(wrap(node_).name()) : std::string_view(); }

std::vector<XmlNode> XmlNode::children() const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) out.push_back(XmlNode(c.internal_object(), source_));
  return out;
}

XmlNode XmlNode::child(std::string_view name) const {
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && name == c.name()) return XmlNode(c.internal_object(), source_);
  return {};
}

std::string XmlNode::text() const {
  // The first text of an element is parsed into its value (see parse()).
  std::string out = wrap(node_).value();
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  return out;
}

std::optional<std::string> XmlNode::childText(std::string_view name) const {
  const XmlNode c = child(name);
  if (!c) return std::nullopt;
  return c.text();
}

XmlNumber<int> XmlNode::childInt(std::string_view name) const { return readNumber<int>(*this, name, parseInt); }

XmlNumber<float> XmlNode::childFloat(std::string_view name) const { return readNumber<float>(*this, name, parseFloat); }

int XmlNode::line() const {
  if (!node_) return 0;
  const std::ptrdiff_t offset = wrap(node_).offset_debug();
  return offset < 0 ? 0 : source_->position(static_cast<std::size_t>(offset)).first;
}

std::string_view XmlNode::sourceName() const { return source_ ? std::string_view(source_->name) : std::string_view(); }

XmlDocument::XmlDocument() : source_(std::make_unique<XmlSource>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::parse(std::string_view text, std::string sourceName) {
  XmlDocument d;
  d.source_->name = std::move(sourceName);
  d.source_->indexLines(text);
  const pugi::xml_parse_result result =
      d.source_->doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!result) {
    const auto [line, column] =
        d.source_->position(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)));
    d.error_ = XmlError{d.source_->name, line, column, result.description()};
    d.source_->doc.reset();
  }
  return d;
}

XmlDocument XmlDocument::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    XmlDocument d;
    d.source_->name = file.string();
    d.error_ = XmlError{file.string(), 0, 0, std::string("cannot read the file: ") + std::strerror(errno)};
    return d;
  }
  return parse(text, file.string());
}

const std::string& XmlDocument::sourceName() const { return source_->name; }

XmlNode XmlDocument::root() const { return XmlNode(source_->doc.document_element().internal_object(), source_.get()); }

std::vector<XmlNode> XmlDocument::selectNodes(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::vector<std::string_view> steps;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    steps.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (std::ranges::any_of(steps, [](std::string_view s) { return s.empty(); })) {
    log::warn("xml: path '{}' has an empty step and selects nothing", path);
    return {};
  }

  // Expanding level by level keeps document order: parents are in order, and
  // an earlier parent's children all come before a later parent's.
  std::vector<pugi::xml_node> level{source_->doc};
  for (std::string_view step : steps) {
    std::vector<pugi::xml_node> next;
    for (const pugi::xml_node& parent : level)
      for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && step == c.name()) next.push_back(c);
    level = std::move(next);
  }
  std::vector<XmlNode> out;
  out.reserve(level.size());
  for (const pugi::xml_node& n : level) out.push_back(XmlNode(n.internal_object(), source_.get()));
  return out;
}

}  // namespace eng
