#pragma once
// Reads the stage layout documents: element trees selected by literal
// child-name paths ("objectPosi/s12"), with field values read through the
// invariant-culture number parser. Nodes are views that stay valid while
// their document lives (moving the document keeps them valid).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace eng {

struct XmlSource;

// A number read from a child element. Absent and unreadable are told apart so
// callers can report "field X of element Y is not a number".
template <class T> class XmlNumber {
public:
  enum class State { absent, invalid, ok };

  static XmlNumber absent() { return XmlNumber(State::absent, T{}, {}); }
  static XmlNumber invalid(std::string text) { return XmlNumber(State::invalid, T{}, std::move(text)); }
  static XmlNumber ok(T value, std::string text) { return XmlNumber(State::ok, value, std::move(text)); }

  State state() const { return state_; }
  bool isAbsent() const { return state_ == State::absent; }
  bool isInvalid() const { return state_ == State::invalid; }
  explicit operator bool() const { return state_ == State::ok; }
  // Only meaningful when the number was read; T{} otherwise.
  T value() const { return value_; }
  T valueOr(T fallback) const { return state_ == State::ok ? value_ : fallback; }
  // The element's text as written, for error messages.
  const std::string& text() const { return text_; }

private:
  XmlNumber(State state, T value, std::string text) : state_(state), value_(value), text_(std::move(text)) {}

  State state_;
  T value_;
  std::string text_;
};

struct XmlError {
  std::string sourceName;
  int line = 0;  // 1-based; 0 when the text was never read
  int column = 0;
  std::string description;

  // "objPosi.xml:3:14: Start-end tags mismatch"
  std::string message() const;
};

// An element of a document, or an empty node (false) where none was found.
class XmlNode {
public:
  XmlNode() = default;

  explicit operator bool() const { return node_ != nullptr; }
  std::string_view name() const;
  // Element children in document order; text and comments are skipped.
  std::vector<XmlNode> children() const;
  // The first child element with that name, or an empty node.
  XmlNode child(std::string_view name) const;
  // The element's own text (its direct text and CDATA children), not its descendants'.
  std::string text() const;
  // "" for a present but empty child, nullopt for an absent one.
  std::optional<std::string> childText(std::string_view name) const;
  XmlNumber<int> childInt(std::string_view name) const;
  XmlNumber<float> childFloat(std::string_view name) const;
  // 1-based line of the element's start tag; 0 for an empty node.
  int line() const;
  // The document's source name ("" for an empty node), for messages.
  std::string_view sourceName() const;

private:
  friend class XmlDocument;
  friend class XmlSections;
  XmlNode(pugi::xml_node_struct* node, const XmlSource* source) : node_(node), source_(source) {}

  pugi::xml_node_struct* node_ = nullptr;
  const XmlSource* source_ = nullptr;
};

class XmlDocument {
public:
  static XmlDocument parse(std::string_view text, std::string sourceName);
  // Reads and parses a file; an unreadable file is an error like a malformed
  // one. `text`, when given, receives what was read.
  static XmlDocument load(const std::filesystem::path& file, std::string* text = nullptr);

  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  bool ok() const { return !error_; }
  // Only meaningful when !ok().
  const XmlError& error() const { return *error_; }
  const std::string& sourceName() const;

  // The document element, or an empty node when parsing failed.
  XmlNode root() const;
  // Every element reached from the top level through that literal path of
  // element names, in document order. No wildcards or predicates; a path with
  // an empty step selects nothing.
  std::vector<XmlNode> selectNodes(std::string_view path) const;

private:
  friend class XmlSections;
  XmlDocument();
  // Parses `text` into `source` (whose lines are set); the error, or one with
  // an empty description.
  static XmlError parseInto(XmlSource& source, std::string_view text, unsigned extraOptions);

  std::unique_ptr<XmlSource> source_;
  std::optional<XmlError> error_;
};

}  // namespace eng
