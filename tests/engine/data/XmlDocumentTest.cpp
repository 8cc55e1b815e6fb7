/*
 * Checks XML reading through two routes: XmlDocument, which holds the whole tree, and XmlSections,
 * which parses the root's children on demand. Both are fed the same layout text, and the
 * whole-document results serve as the expected answer for the sectioned ones. Other cases cover
 * node text and children, number reading, error positions and loading from disk. Each test checks
 * ok() before it queries a result; the malformed cases then check that a failed parse still
 * answers queries, with nothing in it.
 */
#include "engine/data/XmlDocument.h"
#include "engine/data/XmlSections.h"

#include <gtest/gtest.h>

#include "tests/engine/data/TempFolder.h"

namespace {

using eng::XmlDocument;
using eng::XmlNode;
using eng::XmlSections;

constexpr const char* kLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<objectPosi>
  <s0-0>
    <Gcont><mode>1</mode><mbNum>3</mbNum></Gcont>
    <ground><px>0</px><py>-1.5</py></ground>
  </s0-0>
  <s12><tag>first</tag></s12>
  <!-- a comment between stages -->
  <s12><tag>second</tag></s12>
  <s999-0><tag>last</tag></s999-0>
  <s12><tag>third</tag></s12>
</objectPosi>
)";

std::vector<std::string> tags(const std::vector<XmlNode>& nodes) {
  std::vector<std::string> out;
  // A node without a tag child yields "?", so the list keeps one entry per node and the gap shows
  // up in the comparison.
  for (const XmlNode& n : nodes) out.push_back(n.childText("tag").value_or("?"));
  return out;
}

TEST(XmlDocument, SelectsEveryMatchInDocumentOrder) {
  const auto doc = XmlDocument::parse(kLayout, "objPosi.xml");
  ASSERT_TRUE(doc.ok()) << doc.error().message();
  EXPECT_EQ(tags(doc.selectNodes("objectPosi/s12")), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(tags(doc.selectNodes("/objectPosi/s999-0")), (std::vector<std::string>{"last"}));

  const auto modes = doc.selectNodes("objectPosi/s0-0/Gcont/mode");
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].text(), "1");
}

TEST(XmlDocument, MatchesUnderSeveralParentsStayInDocumentOrder) {
  // The two a elements are separated by c, whose own b must not match. Results come from the first
  // a (1, 2) and then the second (3), with "x" left out.
  const auto doc = XmlDocument::parse("<r><a><b>1</b><b>2</b></a><c><b>x</b></c><a><b>3</b></a></r>", "t.xml");
  ASSERT_TRUE(doc.ok());
  std::vector<std::string> texts;
  for (const XmlNode& b : doc.selectNodes("r/a/b")) texts.push_back(b.text());
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(XmlDocument, PathsThatMatchNothing) {
  const auto doc = XmlDocument::parse(kLayout, "objPosi.xml");
  ASSERT_TRUE(doc.ok());
  // A path has to start at the root element and match case exactly. An empty step, whether from a
  // double slash, a trailing slash or an empty path, matches nothing; only a leading slash is
  // accepted, as the test above shows.
  for (const char* path :
       {"objectPosi/s1", "s12", "objectPosi/s12/tag/deeper", "objectPosi//s12", "objectPosi/", "", "objectposi/s12"})
    EXPECT_TRUE(doc.selectNodes(path).empty()) << path;
}

TEST(XmlNode, ChildrenSkipTextAndComments) {
  const auto doc = XmlDocument::parse("<r>text<a/><!-- c --><b/>more<![CDATA[x]]><a/></r>", "t.xml");
  ASSERT_TRUE(doc.ok());
  std::vector<std::string> names;
  // The same name may occur twice, so both a elements have to be listed, one on each side of b.
  for (const XmlNode& c : doc.root().children()) names.emplace_back(c.name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "a"}));
  // The root's direct pieces are joined in order: "text" + "more" + the CDATA "x". The comment
  // between a and b adds nothing.
  EXPECT_EQ(doc.root().text(), "textmorex") << "own text only, CDATA included";
}

TEST(XmlNode, PresentEmptyAndAbsentChildrenDiffer) {
  const auto doc =
      XmlDocument::parse("<r><empty/><blank></blank><spaces>  </spaces><v>a&amp;b</v><n><x>deep</x></n></r>", "t.xml");
  ASSERT_TRUE(doc.ok());
  const XmlNode r = doc.root();
  // An element that exists but holds nothing, or only spaces, gives an empty string, while a
  // missing one gives nullopt. Callers can tell the two apart only if this distinction holds.
  EXPECT_EQ(r.childText("empty"), "");
  EXPECT_EQ(r.childText("blank"), "");
  EXPECT_EQ(r.childText("spaces"), "");
  EXPECT_EQ(r.childText("v"), "a&b");
  EXPECT_EQ(r.childText("n"), "") << "descendants' text is not the element's own";
  EXPECT_EQ(r.childText("missing"), std::nullopt);
  EXPECT_FALSE(r.child("missing"));
  EXPECT_FALSE(r.child("missing").child("x")) << "an empty node answers as empty, never crashes";
  EXPECT_EQ(r.child("missing").childText("x"), std::nullopt);
  EXPECT_TRUE(r.child("n").child("x"));
}

// One XML fragment with what it should give when read as int and as float. A value is compared
// only when its state is ok; the zeros beside invalid and absent are placeholders.
struct NumberCase {
  const char* xml;
  eng::XmlNumber<int>::State intState;
  int intValue;
  eng::XmlNumber<float>::State floatState;
  float floatValue;
};

// GoogleTest finds this overload by argument type and prints the fragment in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.xml; }

using IntState = eng::XmlNumber<int>::State;
using FloatState = eng::XmlNumber<float>::State;

class XmlNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(XmlNumberTest, ReadsThroughInvariantNumbers) {
  const auto doc = XmlDocument::parse(std::string("<r>") + GetParam().xml + "</r>", "t.xml");
  ASSERT_TRUE(doc.ok());
  const auto i = doc.root().childInt("v");
  EXPECT_EQ(i.state(), GetParam().intState);
  // For any state but ok, valueOr must hand back the fallback. No row expects -999 as a real
  // value, so a fallback cannot be mistaken for a parsed number.
  EXPECT_EQ(i.valueOr(-999), GetParam().intState == IntState::ok ? GetParam().intValue : -999);
  const auto f = doc.root().childFloat("v");
  EXPECT_EQ(f.state(), GetParam().floatState);
  EXPECT_EQ(f.valueOr(-999.f), GetParam().floatState == FloatState::ok ? GetParam().floatValue : -999.f);
}

// The rows mark where int and float part ways. 2.5, 1e3 and .5 are floats but not ints, and
// 99999999999 exceeds the int maximum of 2147483647 yet still fits a float, rounded the same way
// as the expected literal. A comma is never a decimal point, surrounding spaces are tolerated, an
// empty element is invalid, and a fragment with w instead of v is absent.
INSTANTIATE_TEST_SUITE_P(Table, XmlNumberTest,
                         testing::Values(NumberCase{"<v>3</v>", IntState::ok, 3, FloatState::ok, 3.f},
                                         NumberCase{"<v> -12 </v>", IntState::ok, -12, FloatState::ok, -12.f},
                                         NumberCase{"<v>2.5</v>", IntState::invalid, 0, FloatState::ok, 2.5f},
                                         NumberCase{"<v>1e3</v>", IntState::invalid, 0, FloatState::ok, 1000.f},
                                         NumberCase{"<v>.5</v>", IntState::invalid, 0, FloatState::ok, 0.5f},
                                         NumberCase{"<v>1,5</v>", IntState::invalid, 0, FloatState::invalid, 0.f},
                                         NumberCase{"<v>abc</v>", IntState::invalid, 0, FloatState::invalid, 0.f},
                                         NumberCase{"<v></v>", IntState::invalid, 0, FloatState::invalid, 0.f},
                                         NumberCase{"<v>99999999999</v>", IntState::invalid, 0, FloatState::ok,
                                                    99999999999.f},
                                         NumberCase{"<w>3</w>", IntState::absent, 0, FloatState::absent, 0.f}));

TEST(XmlNumber, KeepsTheTextForMessages) {
  const auto doc = XmlDocument::parse("<r><px>1,5</px></r>", "t.xml");
  ASSERT_TRUE(doc.ok());
  const auto px = doc.root().childFloat("px");
  // The rejected text stays available unchanged, so a message can quote "1,5" rather than a
  // fallback number.
  ASSERT_TRUE(px.isInvalid());
  EXPECT_EQ(px.text(), "1,5");
}

// Broken input and the line, counted from 1, that the error must name.
struct MalformedCase {
  const char* text;
  int line;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.text; }

class XmlMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(XmlMalformedTest, ErrorNamesSourceAndLine) {
  const auto doc = XmlDocument::parse(GetParam().text, "layout/objPosi.xml");
  ASSERT_FALSE(doc.ok());
  EXPECT_EQ(doc.error().sourceName, "layout/objPosi.xml");
  EXPECT_EQ(doc.error().line, GetParam().line);
  EXPECT_GT(doc.error().column, 0);
  EXPECT_FALSE(doc.error().description.empty());
  const std::string message = doc.error().message();
  // rfind with position 0 can match only at the start, so this is a prefix test: the message must
  // begin with source, line and a colon, such as "layout/objPosi.xml:3:".
  EXPECT_EQ(message.rfind("layout/objPosi.xml:" + std::to_string(GetParam().line) + ":", 0), 0u) << message;
  EXPECT_FALSE(doc.root());
  EXPECT_TRUE(doc.selectNodes("objectPosi").empty());

  // XmlSections must refuse the same text up front with an identical message, even though it
  // otherwise puts off parsing the stages.
  const auto sections = XmlSections::parse(GetParam().text, "layout/objPosi.xml");
  ASSERT_FALSE(sections.ok());
  EXPECT_EQ(sections.error().message(), message);
  EXPECT_TRUE(sections.sectionNames().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, XmlMalformedTest,
    testing::Values(MalformedCase{"<objectPosi>\n<s0-0>\n<mode>1</mod>\n</s0-0>\n</objectPosi>", 3},
                    MalformedCase{"<objectPosi>\n  <s0-0>\n", 2},  // the element left open
                    MalformedCase{"<a>\n\n\n<b x></b></a>", 4}, MalformedCase{"", 1}, MalformedCase{"just text", 1}));

TEST(XmlNode, ReportsTheLineOfItsStartTag) {
  const auto doc = XmlDocument::parse(kLayout, "objPosi.xml");
  ASSERT_TRUE(doc.ok());
  const auto stages = doc.selectNodes("objectPosi/s12");
  // Must be an ASSERT: the indexing below would run past the end if fewer nodes came back.
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0].line(), 7);
  EXPECT_EQ(stages[2].line(), 11);
  EXPECT_EQ(doc.selectNodes("objectPosi/s0-0/ground/py")[0].line(), 5);
  EXPECT_EQ(stages[0].sourceName(), "objPosi.xml");
  EXPECT_EQ(XmlNode().line(), 0);
}

// Nodes keep pointing into the tree when the document value moves.
TEST(XmlDocument, NodesSurviveMovingTheDocument) {
  // Deliberately not const, since a const document could not be moved from further down.
  auto doc = XmlDocument::parse(kLayout, "objPosi.xml");
  const XmlNode stage = doc.selectNodes("objectPosi/s999-0")[0];
  const XmlDocument moved = std::move(doc);
  EXPECT_EQ(stage.childText("tag"), "last");
  EXPECT_EQ(stage.sourceName(), "objPosi.xml");
}

// What the game keeps of its layout: a stage is parsed when a path first
// reaches it, and what it finds is what the whole document would.
TEST(XmlSections, SelectsWhatTheWholeDocumentSelects) {
  const auto whole = XmlDocument::parse(kLayout, "objPosi.xml");
  const auto sections = XmlSections::parse(kLayout, "objPosi.xml");
  ASSERT_TRUE(sections.ok()) << sections.error().message();
  EXPECT_EQ(sections.sourceName(), "objPosi.xml");
  // Mixes matching paths with ones that must find nothing, so both routes have to agree on misses
  // as well as hits.
  for (const char* path : {"objectPosi/s12", "/objectPosi/s999-0", "objectPosi/s0-0/Gcont/mode",
                           "objectPosi/s0-0/ground/py", "objectPosi/s12/tag", "objectPosi/s1", "objectPosi/s12/tag/deeper",
                           "objectPosi//s12", "objectposi/s12", "s12/tag"}) {
    const auto want = whole.selectNodes(path);
    const auto got = sections.selectNodes(path);
    ASSERT_EQ(got.size(), want.size()) << path;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name(), want[i].name()) << path;
      EXPECT_EQ(got[i].text(), want[i].text()) << path;
      EXPECT_EQ(got[i].childText("tag"), want[i].childText("tag")) << path;
      // A stage parsed on its own must still report its line in the full text, not one counted
      // from the start of the stage.
      EXPECT_EQ(got[i].line(), want[i].line()) << path << " #" << i;
      EXPECT_EQ(got[i].sourceName(), "objPosi.xml") << path;
    }
  }
  // A path that stops at the root is kept out of the loop above because XmlSections answers it
  // with nothing.
  EXPECT_TRUE(sections.selectNodes("objectPosi").empty()) << "the root is never loaded whole";
}

TEST(XmlSections, ParsesAStageOnlyWhenAPathFirstReachesIt) {
  auto sections = XmlSections::parse(kLayout, "objPosi.xml");
  ASSERT_TRUE(sections.ok());
  // Names are listed once per element, not once per distinct name, so s12 appears three times in
  // document order.
  EXPECT_EQ(sections.sectionNames(), (std::vector<std::string>{"s0-0", "s12", "s12", "s999-0", "s12"}));
  EXPECT_TRUE(sections.hasSection("s999-0"));
  EXPECT_FALSE(sections.hasSection("s1"));
  EXPECT_EQ(sections.parsedSections(), 0u) << "naming and finding stages parses none";

  const auto first = sections.selectNodes("objectPosi/s12");
  EXPECT_EQ(tags(first), (std::vector<std::string>{"first", "second", "third"}));
  // One path reaches all three s12 stages, so the count goes from 0 to 3, while s0-0 and s999-0
  // stay unparsed.
  EXPECT_EQ(sections.parsedSections(), 3u);
  EXPECT_EQ(sections.selectNodes("objectPosi/s12/tag").size(), 3u);
  EXPECT_EQ(sections.parsedSections(), 3u) << "a stage is parsed once";

  // Nodes stay put while other stages are parsed and when the sections move.
  EXPECT_EQ(tags(sections.selectNodes("objectPosi/s999-0")), (std::vector<std::string>{"last"}));
  const XmlSections moved = std::move(sections);
  EXPECT_EQ(tags(first), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(first[1].line(), 9);
}

TEST(XmlDocument, LoadReadsFilesAndReportsMissingOnes) {
  const testutil::TempFolder folder;
  const auto& dir = folder.path();
  testutil::writeBytes(dir / "ok.xml", kLayout);
  const auto doc = XmlDocument::load(dir / "ok.xml");
  ASSERT_TRUE(doc.ok()) << doc.error().message();
  EXPECT_EQ(doc.selectNodes("objectPosi/s12").size(), 3u);
  // A loaded document takes its full path as source name, where parse uses the name it was given.
  EXPECT_EQ(doc.sourceName(), (dir / "ok.xml").string());

  const auto missing = XmlDocument::load(dir / "missing.xml");
  ASSERT_FALSE(missing.ok());
  // The failure has to name the file, or a reader of the message could not tell which load went
  // wrong.
  EXPECT_NE(missing.error().message().find("missing.xml"), std::string::npos);

  const auto sections = XmlSections::load(dir / "ok.xml");
  ASSERT_TRUE(sections.ok()) << sections.error().message();
  EXPECT_EQ(tags(sections.selectNodes("objectPosi/s12")), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(XmlSections::load(dir / "missing.xml").ok());
}

}  // namespace
