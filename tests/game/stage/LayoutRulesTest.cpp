/*
 * Checks how LayoutRules names, classifies and reads layout elements against a small made-up set
 * of templates and scene objects. The tests go from single decisions (kind by name and pass, base
 * name by mode, whether the base pass runs) to whole readings of parsed XML, where readStage and
 * readBase return elements together with the problems found in them. A malformed element stays in
 * the list, so tests that share kFixture can index it by position. The last test fixes the text a
 * problem is printed as.
 */
#include "src/stage/LayoutRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Templates and scene objects of a tiny world: "rr_Car", "ms" and "marble" are
// both, to show templates win; "Gcont" and "MainCamera" are scene objects only.
LayoutRules makeRules() {
  LayoutRules::NameSet templates{"rr_block", "rr_Car", "marble", "ms", "ground", "groundDecor", "rr_gem", "MainCamera_t"};
  LayoutRules::NameSet scene{"Gcont", "MainCamera", "basic", "weather", "rr_Car", "ms"};
  // The lambda keeps its own copy of the set, because it is called after makeRules has returned; a
  // reference would dangle.
  return LayoutRules(templates, [scene](std::string_view n) { return scene.count(std::string(n)) > 0; });
}

struct KindCase {
  const char* name;
  LayoutPass pass;
  ElementKind kind;
};

class ClassifyTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClassifyTest, NamePicksTheKind) {
  const KindCase& c = GetParam();
  EXPECT_EQ(makeRules().classify(c.name, c.pass), c.kind) << c.name;
}

using P = LayoutPass;
using K = ElementKind;
// The pass matters as much as the name: rr_Car and ms get their special kinds in a stage and are
// plain templates in a base, while marble is the other way round. "set_M" needs no further letters
// to be a merge group, and the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Names, ClassifyTest,
    ::testing::Values(
        // Only names longer than "ground" are skipped, and only in stage elements.
        KindCase{"ground", P::stage, K::templated}, KindCase{"groundX", P::stage, K::skipped},
        KindCase{"groundDecor", P::stage, K::skipped}, KindCase{"groundDecor", P::base, K::templated},
        KindCase{"groundX", P::base, K::none},
        // "set_" alone is not a group; "set_M…" is the merged kind.
        KindCase{"set_", P::stage, K::none}, KindCase{"set_a", P::stage, K::group},
        KindCase{"set_M", P::stage, K::mergeGroup}, KindCase{"set_Mwalls", P::base, K::mergeGroup},
        KindCase{"set_m", P::stage, K::group},
        // Templates win over scene objects of the same name.
        KindCase{"rr_Car", P::stage, K::car}, KindCase{"rr_Car", P::base, K::templated},
        KindCase{"ms", P::stage, K::collector}, KindCase{"ms", P::base, K::templated},
        KindCase{"marble", P::base, K::marble}, KindCase{"marble", P::stage, K::templated},
        KindCase{"Gcont", P::stage, K::controller}, KindCase{"MainCamera", P::base, K::mainCamera},
        KindCase{"weather", P::stage, K::sceneObject}, KindCase{"nothing", P::stage, K::none}));

struct BaseCase {
  int mode;
  const char* name;  // "" for none
};

class BaseNameTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BaseNameTest, ModePicksTheBase) {
  const BaseCase& c = GetParam();
  const auto name = LayoutRules::baseElementName(c.mode);
  EXPECT_EQ(name.value_or(""), c.name) << "mode " << c.mode;
}

// Positive modes with a base give mode * 1000 + 10000, so 12 becomes 22000, while 0 and -1 share
// s11001. The largest int yields 2147483657000, which does not fit in 32 bits, so the number must
// be formed in a wider type.
INSTANTIATE_TEST_SUITE_P(Modes, BaseNameTest,
                         ::testing::Values(BaseCase{0, "s11001"}, BaseCase{-1, "s11001"}, BaseCase{1, "s11000"},
                                           BaseCase{2, "s12000"}, BaseCase{5, ""}, BaseCase{11, ""},
                                           BaseCase{12, "s22000"}, BaseCase{333, "s343000"},
                                           BaseCase{2147483647, "s2147483657000"}));

// With a count of 6 the pass still runs at counter 4 and stops at 5, the last. Modes 5 and 11 have
// no base, so it does not run even at 0.
TEST(BasePassTest, LastZoneCounterStopsIt) {
  EXPECT_TRUE(LayoutRules::basePassRuns(1, 4, 6));
  EXPECT_FALSE(LayoutRules::basePassRuns(1, 5, 6));
  EXPECT_FALSE(LayoutRules::basePassRuns(5, 0, 6));
  EXPECT_FALSE(LayoutRules::basePassRuns(11, 0, 6));
}

// Elements count from 1 across both s1-0 blocks: set_a is 1, set_later 4, groundX 9, rr_gem 14.
// Their order carries meaning, as element 3 names set_later one element too early and rr_gem needs
// set_a from the first block. Inserting an element shifts the indexes the tests below expect.
const char* const kFixture = R"(<objectPosi>
  <s1-0>
    <set_a><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><childNum></childNum></set_a>
    <rr_block><x>1.5</x><y>-2</y><z>3e1</z><rx>0</rx><ry>90</ry><rz>0</rz><parentName>set_a</parentName></rr_block>
    <rr_block><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><parentName>set_later</parentName></rr_block>
    <set_later><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><childNum></childNum></set_later>
    <rr_block><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><sx>2</sx></rr_block>
    <rr_block><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><sy>2</sy><sz>2</sz></rr_block>
    <rr_block><x>1,5</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz></rr_block>
    <rr_block><x>0</x><y>0</y><rx>0</rx><ry>0</ry><rz>0</rz></rr_block>
    <groundX></groundX>
    <set_Mw><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><childNum></childNum></set_Mw>
    <Gcont><x>0</x><y>0</y><z>-1000</z><rx>0</rx><ry>0</ry><rz>0</rz><mbNum>999</mbNum><mode>one</mode></Gcont>
    <MainCamera><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><ortho>False</ortho></MainCamera>
    <rr_block><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><sx>1</sx><sy>2</sy><sz>3</sz><parentName>weather</parentName></rr_block>
  </s1-0>
  <s1-0>
    <rr_gem><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><parentName>set_a</parentName></rr_gem>
  </s1-0>
</objectPosi>)";

struct ProblemCase {
  int index;
  const char* field;
  const char* message;  // a part of the message
};

TEST(ReadStageTest, ReportsEveryMalformedElementByIndexAndField) {
  const eng::XmlDocument doc = eng::XmlDocument::parse(kFixture, "rules.xml");
  ASSERT_TRUE(doc.ok());
  const LayoutReading r = makeRules().readStage(doc, "1-0");
  // Listed in document order; element 11 fails twice. Element 1 is absent although its childNum is
  // empty too: a plain group may leave it blank, a merge group such as element 10 may not.
  const std::vector<ProblemCase> want{
      {3, "parentName", "names no object: \"set_later\""},
      {5, "sy", "sx, sy and sz are all required"},
      {6, "sx", "sy/sz are given without sx"},
      {7, "x", "is not a number: \"1,5\""},
      {8, "z", "required field is missing"},
      {10, "childNum", "needs the number of its template children"},
      {11, "mode", "is not a whole number: \"one\""},
      {11, "clrNum", "required field is missing"},
      {12, "foview", "required field is missing"},
  };
  ASSERT_EQ(r.problems.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const LayoutProblem& p = r.problems[i];
    EXPECT_EQ(p.stageId, "1-0");
    EXPECT_EQ(p.index, want[i].index) << i;
    EXPECT_EQ(p.field, want[i].field) << i;
    EXPECT_NE(p.message.find(want[i].message), std::string::npos) << p.message;
  }
  // Duplicate stage elements continue the count; an earlier group of the same stage is a parent.
  ASSERT_EQ(r.elements.size(), 14u);
  // Malformed and skipped elements keep their slots, so slot i holds element i + 1.
  EXPECT_EQ(r.elements[13].index, 14);
  EXPECT_TRUE(r.elements[13].ok);
  EXPECT_EQ(r.elements[8].kind, ElementKind::skipped);
}

// x, z, ry and the scales are malformed while y, rx and rz are missing, yet both sorts come out in
// one fixed sequence of fields rather than grouped by fault.
TEST(ReadStageTest, AnElementWithManyBadFieldsReportsThemInReadingOrder) {
  const eng::XmlDocument doc = eng::XmlDocument::parse(R"(<objectPosi><s1-0>
    <rr_block><x>a</x><z>c</z><ry>e</ry><sx>g</sx><sy>h</sy><sz>i</sz></rr_block>
  </s1-0></objectPosi>)",
                                                       "order.xml");
  const LayoutReading r = makeRules().readStage(doc, "1-0");
  std::vector<std::string> fields;
  for (const LayoutProblem& p : r.problems) fields.push_back(p.field);
  EXPECT_EQ(fields, (std::vector<std::string>{"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz"}));
}

TEST(ReadStageTest, ReadsWellFormedFieldsInvariantly) {
  const eng::XmlDocument doc = eng::XmlDocument::parse(kFixture, "rules.xml");
  const LayoutReading r = makeRules().readStage(doc, "1-0");
  const LayoutElement& block = r.elements[1];
  EXPECT_TRUE(block.ok);
  // 3e1 reads as 30, so exponent notation is accepted, and the point is the decimal mark; the
  // comma in element 7 is refused.
  EXPECT_EQ(block.position, eng::Vec3(1.5f, -2.0f, 30.0f));
  EXPECT_EQ(block.euler, eng::Vec3(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(block.parentName, "set_a");
  // Element 13 hangs on "weather", which is no element of the stage but a scene object makeRules
  // knows.
  const LayoutElement& scaledToScene = r.elements[12];
  EXPECT_TRUE(scaledToScene.ok);
  ASSERT_TRUE(scaledToScene.scale);
  EXPECT_EQ(*scaledToScene.scale, eng::Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(r.elements[0].childNum, std::nullopt);
}

TEST(ReadStageTest, MissingStageIsNotFound) {
  const eng::XmlDocument doc = eng::XmlDocument::parse(kFixture, "rules.xml");
  const LayoutReading r = makeRules().readStage(doc, "2-0");
  EXPECT_FALSE(r.found);
  EXPECT_TRUE(r.elements.empty());
}

TEST(ReadBaseTest, CameraSettingsAndStageObjectsAsParents) {
  const eng::XmlDocument doc = eng::XmlDocument::parse(R"(<objectPosi><s11000>
    <MainCamera><x>0</x><y>1</y><z>2</z><rx>0</rx><ry>0</ry><rz>0</rz></MainCamera>
    <MainCamera><x>0</x><y>1</y><z>2</z><rx>0</rx><ry>0</ry><rz>0</rz><ortho>True</ortho><orthosize>7.5</orthosize></MainCamera>
    <MainCamera><x>0</x><y>1</y><z>2</z><rx>0</rx><ry>0</ry><rz>0</rz><ortho>False</ortho><foview>40</foview></MainCamera>
    <marble><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><parentName>set_stage</parentName></marble>
    <Gcont><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz></Gcont>
  </s11000></objectPosi>)",
                                                       "base.xml");
  // Mode 1 selects s11000. The document has no set_stage element, so the marble's parent is valid
  // only through the names passed in, as if the stage had built it.
  const LayoutReading r = makeRules().readBase(doc, 1, {"set_stage"});
  EXPECT_EQ(r.stageId, "11000");
  EXPECT_TRUE(r.problems.empty()) << r.problems.front().message;
  ASSERT_EQ(r.elements.size(), 5u);
  EXPECT_FALSE(r.elements[0].camera->orthographic);
  // Without an ortho field the camera is perspective with a field of view of 82. Once ortho is
  // False, foview is required, as element 12 of kFixture shows.
  EXPECT_EQ(r.elements[0].camera->fieldOfView, 82.0f);
  EXPECT_TRUE(r.elements[1].camera->orthographic);
  EXPECT_EQ(r.elements[1].camera->orthographicSize, 7.5f);
  EXPECT_EQ(r.elements[2].camera->fieldOfView, 40.0f);
  EXPECT_EQ(r.elements[3].kind, ElementKind::marble);
  // A base "Gcont" changes nothing, so it needs no stage settings.
  EXPECT_FALSE(r.elements[4].settings);
  EXPECT_TRUE(makeRules().readBase(doc, 5).elements.empty());
}

// Index 0, an empty name and an empty field drop their parts from the text. Severity is left out
// of the first problem, whose text then carries no label, while a warning is marked.
TEST(LayoutProblemTest, FormatNamesStageElementAndField) {
  const LayoutProblem p{"3-12", "rr_block_a", 4, "sx", "sy and sz are missing"};
  EXPECT_EQ(p.format("objPosi.xml"), "objPosi.xml: s3-12: element 4 \"rr_block_a\": field \"sx\": sy and sz are missing");
  const LayoutProblem w{"3-12", "", 0, "", "odd", LayoutProblem::Severity::warning};
  EXPECT_EQ(w.format("f.xml"), "f.xml: s3-12: warning: odd");
}

}  // namespace
}  // namespace game
