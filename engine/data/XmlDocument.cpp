/*
 * Parses XML text with pugixml and offers its elements through light XmlNode handles. load() reads
 * a file and passes its text to parse(), which records the source name and line data before
 * parseInto() builds the tree, since error positions need them. Nodes hold raw pointers into the
 * tree and its XmlSource, so they must not outlive the document. Failures are stored in the
 * document's error rather than thrown, and lookups on a null node give empty results.
 */
#include "engine/data/XmlDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Numbers.h"
#include "engine/data/internal/XmlTree.h"

namespace eng {

namespace {

pugi::xml_node wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// Keeps a missing child apart from an unparsable one; the latter carries its text along so the
// caller can report it.
template <class T, class Parse> XmlNumber<T> readNumber(const XmlNode& node, std::string_view name, Parse parse) {
  auto text = node.childText(name);
  if (!text) return XmlNumber<T>::absent();
  const auto value = parse(*text);
  if (!value) return XmlNumber<T>::invalid(std::move(*text));
  return XmlNumber<T>::ok(*value, std::move(*text));
}

}  // namespace

std::string XmlError::message() const {
  // Gives the usual form name:line:column: description, such as a.xml:3:7: followed by the
  // problem.
  return sourceName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + description;
}

std::string_view XmlNode::name() const { return node_ ? std::string_view(wrap(node_).name()) : std::string_view(); }

std::vector<XmlNode> XmlNode::children() const {
  std::vector<XmlNode> out;
  // A null node has no first child, so it yields an empty list. Text and comments between elements
  // are skipped.
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) out.push_back(XmlNode(c.internal_object(), source_));
  return out;
}

XmlNode XmlNode::child(std::string_view name) const {
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && name == c.name()) return XmlNode(c.internal_object(), source_);
  return {};
}

// Joins the element's own text and CDATA but not that of nested elements: <a>x<b>y</b>z</a> gives
// "xz".
std::string XmlNode::text() const {
  // The first text of an element is parsed into its value (see parse()).
  std::string out = wrap(node_).value();
  for (pugi::xml_node c = wrap(node_).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  return out;
}

std::optional<std::string> XmlNode::childText(std::string_view name) const {
  const XmlNode c = child(name);
  // A missing child gives nullopt, while one that is present but empty gives an empty string.
  if (!c) return std::nullopt;
  return c.text();
}

XmlNumber<int> XmlNode::childInt(std::string_view name) const { return readNumber<int>(*this, name, parseInt); }

XmlNumber<float> XmlNode::childFloat(std::string_view name) const { return readNumber<float>(*this, name, parseFloat); }

int XmlNode::line() const {
  if (!node_) return 0;
  const std::ptrdiff_t offset = wrap(node_).offset_debug();
  // 0 stands for an unknown line: a null node, or one for which pugixml has no offset.
  return offset < 0 ? 0 : source_->position(static_cast<std::size_t>(offset)).first;
}

std::string_view XmlNode::sourceName() const {
  return source_ ? std::string_view(source_->lines->name) : std::string_view();
}

// The source lives on the heap, so the pointers held by nodes stay valid when the document is
// moved.
XmlDocument::XmlDocument() : source_(std::make_unique<XmlSource>()) {}

XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlError XmlDocument::parseInto(XmlSource& source, std::string_view text, unsigned extraOptions) {
  const pugi::xml_parse_result result = source.doc.load_buffer(text.data(), text.size(),
                                                               detail::kXmlParseOptions | extraOptions,
                                                               pugi::encoding_utf8);
  // An empty description is the sign of success, which parse() tests for.
  if (result) return {};
  // pugixml keeps what it parsed before the error; dropping it makes root() null rather than
  // partial.
  source.doc.reset();
  const auto [line, column] = source.position(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)));
  return XmlError{source.lines->name, line, column, result.description()};
}

XmlDocument XmlDocument::parse(std::string_view text, std::string sourceName) {
  XmlDocument d;
  d.source_->lines = std::make_shared<const detail::XmlLines>(std::move(sourceName), text);
  if (XmlError e = parseInto(*d.source_, text, 0); !e.description.empty()) d.error_ = std::move(e);
  return d;
}

XmlDocument XmlDocument::load(const std::filesystem::path& file, std::string* textOut) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file is not a read error; it goes on to the parser.
  if (!in.is_open() || in.bad()) {
    XmlDocument d;
    d.source_->lines = std::make_shared<const detail::XmlLines>(file.string(), std::string_view());
    d.error_ = XmlError{file.string(), 0, 0, std::string("cannot read the file: ") + std::strerror(errno)};
    return d;
  }
  XmlDocument d = parse(text, file.string());
  // The text is moved out only after parsing has used it. The caller gets it even if parsing
  // failed, but not if reading did.
  if (textOut) *textOut = std::move(text);
  return d;
}

const std::string& XmlDocument::sourceName() const { return source_->lines->name; }

XmlNode XmlDocument::root() const { return XmlNode(source_->doc.document_element().internal_object(), source_.get()); }

std::vector<XmlNode> XmlDocument::selectNodes(std::string_view path) const {
  const std::vector<std::string_view> steps = detail::xmlPathSteps(path);
  if (steps.empty()) return {};
  std::vector<XmlNode> out;
  // The search starts at the document node, one level above the root element.
  for (const pugi::xml_node& n : detail::descend({source_->doc}, steps, 0))
    out.push_back(XmlNode(n.internal_object(), source_.get()));
  return out;
}

}  // namespace eng
