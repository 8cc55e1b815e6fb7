/*
 * Runs LayoutChecker over the shipped layouts, which must pass, and over small handmade documents
 * that keep or break single rules. The shipped files are also read stage by stage with
 * LayoutRules, feeding the mode and built names of a stage into the reading of its base. Handmade
 * stages are strings, a known-good start followed by generated elements, so the element numbers in
 * the expected messages depend on how many elements come first. The last test joins two stages,
 * since some faults show only across a pair.
 */
#include "src/stage/LayoutChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "src/stage/SceneObjectNames.h"
#include "src/stage/StageId.h"
#include "tests/game/stage/ShippedContent.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The counts are compared exactly, so adding or removing a stage or base in a shipped layout means
// changing them here.
struct Shipped {
  const char* file;
  LayoutProfile profile;
  int stages;
  int bases;
};

class ShippedLayoutTest : public ::testing::TestWithParam<Shipped> {};

// Every stage builds with its base as the builder would pick it, without one malformed element.
TEST_P(ShippedLayoutTest, EveryStageAndItsBaseReadCleanly) {
  const Shipped& s = GetParam();
  const LayoutRules rules = shippedRules();
  const eng::XmlDocument doc = eng::XmlDocument::load(kShippedAssets / "layout" / s.file);
  ASSERT_TRUE(doc.ok()) << doc.error().message();
  const LayoutCheckReport report = LayoutChecker(rules, s.profile).check(doc);
  // Warnings fail here as well as errors, unlike in ContentRuleTest, which filters by isError.
  for (const LayoutProblem& p : report.problems) ADD_FAILURE() << p.format(s.file);
  EXPECT_EQ(report.stages, s.stages);
  EXPECT_EQ(report.bases, s.bases);

  for (const eng::XmlNode& n : doc.root().children()) {
    const auto id = StageId::fromElementName(n.name());
    if (!id) continue;
    const LayoutReading stage = rules.readStage(doc, id->text());
    // A base piece may name an object of its stage as parent, so the names the stage builds are
    // collected first and handed to readBase; without them such a parentName would be unknown.
    LayoutRules::NameSet built;
    // Stays -999 when no element carries settings, which the assertion below turns into a failure;
    // if several do, the last one decides.
    int mode = -999;
    for (const LayoutElement& e : stage.elements) {
      if (e.isGroup() || e.buildsTemplate()) built.insert(e.name);
      if (e.settings) mode = e.settings->mode;
    }
    ASSERT_NE(mode, -999) << id->text();
    const LayoutReading base = rules.readBase(doc, mode, built);
    EXPECT_TRUE(base.problems.empty()) << id->text();
    // Modes 5 and 11 have no base element, so a base that is not found is expected there.
    if (mode != 5 && mode != 11) {
      EXPECT_TRUE(base.found) << "no base for stage " << id->text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLayoutTest,
                         ::testing::Values(Shipped{"objPosi.xml", LayoutProfile::run, 150, 4},
                                           Shipped{"objPosi_arena.xml", LayoutProfile::arena, 122, 8}));

// A run stage that passes; each case breaks one content rule in it.
const std::string kGoodRun =
    "<Gcont><x>0</x><y>0</y><z>-1000</z><rx>0</rx><ry>0</ry><rz>0</rz><mbNum>999</mbNum><mode>1</mode><clrNum>1</clrNum></Gcont>"
    "<rr_Car><x>0</x><y>6</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz></rr_Car>"
    "<rr_Cylinder><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz></rr_Cylinder>"
    "<vcamFollow_rr><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz></vcamFollow_rr>"
    "<destroyer><x>0</x><y>0</y><z>-60</z><rx>0</rx><ry>0</ry><rz>0</rz></destroyer>"
    "<rr_cModeLoader.0><x>0</x><y>0</y><z>540</z><rx>0</rx><ry>0</ry><rz>0</rz></rr_cModeLoader.0>"
    "<rr_endCheck><x>0</x><y>0</y><z>900</z><rx>0</rx><ry>0</ry><rz>0</rz></rr_endCheck>";

// z is cut to a whole number, so 199.5 would become 199; use onWall for a fractional depth.
std::string el(const std::string& name, float z, const std::string& extra = "") {
  return "<" + name + "><x>0</x><y>0</y><z>" + std::to_string(static_cast<int>(z)) +
         "</z><rx>0</rx><ry>0</ry><rz>0</rz>" + extra + "</" + name + ">";
}

// A piece on the tube's wall at `angle` degrees round it, its centre `lift` above the wall.
std::string onWall(const std::string& name, float angle, float z, float lift = 0.6f) {
  // The tube's axis runs at x 0, y 6 with radius 6, and angle 0 is its lowest line. With the
  // default lift r is 5.4, so 0 degrees gives (0, 0.6) and 90 degrees gives (5.4, 6).
  const float r = 6.0f - lift;
  const float rad = angle * 3.14159265f / 180.0f;
  return "<" + name + "><x>" + std::to_string(r * std::sin(rad)) + "</x><y>" + std::to_string(6.0f - r * std::cos(rad)) +
         "</y><z>" + std::to_string(z) + "</z><rx>0</rx><ry>0</ry><rz>" + std::to_string(angle) + "</rz></" + name + ">";
}

// `count` spikes round the tube at depth z, `step` degrees apart from `first`.
std::string spikeRing(float z, float first, float step, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += onWall("rr_spike", first + step * static_cast<float>(i), z);
  return out;
}

struct RuleCase {
  const char* what;
  std::string stage;    // element name of the stage under test
  std::string content;  // its children
  std::string expected; // part of the one error it must raise; "" for none
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes, so it must stay in RuleCase's namespace.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class ContentRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContentRuleTest, OneRuleBreaksOneStage) {
  const RuleCase& c = GetParam();
  const eng::XmlDocument doc = eng::XmlDocument::parse("<objectPosi><" + c.stage + ">" + c.content + "</" + c.stage + "></objectPosi>", "t.xml");
  ASSERT_TRUE(doc.ok());
  const LayoutRules rules = shippedRules();
  const LayoutCheckReport report = LayoutChecker(rules, LayoutProfile::run).check(doc);
  // Faults of the document as a whole (missing zones and stages) are not this test's concern.
  std::vector<std::string> stageErrors;
  // Problems carry the stage id without the leading "s" of the element name, so it is put back to
  // compare; warnings are dropped.
  for (const LayoutProblem& p : report.problems)
    if (p.isError() && "s" + p.stageId == c.stage) stageErrors.push_back(p.format("t.xml"));
  if (c.expected.empty()) {
    // GoogleTest evaluates the streamed text only on failure, so front() is not reached while the
    // list is empty.
    EXPECT_TRUE(stageErrors.empty()) << c.what << ": " << stageErrors.front();
    return;
  }
  // This check can fail with no error at all, so the message must test for an empty list before
  // front().
  ASSERT_EQ(stageErrors.size(), 1u) << c.what << ": " << (stageErrors.empty() ? std::string() : stageErrors.front());
  EXPECT_NE(stageErrors[0].find(c.expected), std::string::npos) << stageErrors[0];
}

const std::string kArena11 =
    "<Gcont><x>0</x><y>0</y><z>0</z><rx>0</rx><ry>0</ry><rz>0</rz><mbNum>999</mbNum><mode>11</mode><clrNum>1</clrNum></Gcont>";

// kGoodRun holds seven elements and numbering starts at 1, so appended pieces begin at 8 and a
// ring of 18 ends at 25. The Gcont cases swap the first element by cutting kGoodRun at rr_Car,
// since appending would leave two. In the wave-row case the spikes cover 40 to 320 degrees as
// elements 8 to 22, and element 23 fills the gap around 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContentRuleTest,
    ::testing::Values(
        RuleCase{"good run", "s1-9", kGoodRun, ""},
        RuleCase{"Gcont in the window", "s1-9",
                 el("Gcont", 0, "<mbNum>999</mbNum><mode>1</mode><clrNum>1</clrNum>") + kGoodRun.substr(kGoodRun.find("<rr_Car>")),
                 "element 1 \"Gcont\": field \"z\": lies inside the course window"},
        RuleCase{"Gcont in the window of a stage never sliced", "s1-7",
                 el("Gcont", 0, "<mbNum>999</mbNum><mode>1</mode><clrNum>1</clrNum>") + kGoodRun.substr(kGoodRun.find("<rr_Car>")), ""},
        RuleCase{"car off the tube's axis", "s2-9", kGoodRun + el("rr_Car", 0), "the car must stand on the tube's axis"},
        RuleCase{"car ahead of the start", "s2-9", kGoodRun + el("rr_Car", 5), "the car must stand on the tube's axis"},
        RuleCase{"marble in a run", "s5-3", kGoodRun + el("marble", -500), "runs must not hold a \"marble\""},
        RuleCase{"group in the window", "s5-3", kGoodRun + el("set_deco", 100, "<childNum></childNum>"),
                 "a group inside the course window"},
        RuleCase{"camera in a run", "s5-3", kGoodRun + el("MainCamera", -500), "runs take their camera from the base"},
        RuleCase{"ms outside mode 3", "s1-5", kArena11 + el("marble", 0) + el("ballTg", 0) + el("ms", 0),
                 "\"ms\" belongs only in mode-3 stages"},
        RuleCase{"arena without launcher", "s1-5", kArena11 + el("marble", 0), "places its own launcher"},
        RuleCase{"spikes round the tube with ways through", "s1-9", kGoodRun + spikeRing(100, 0, 30, 12), ""},
        RuleCase{"spikes closing the tube", "s1-9", kGoodRun + spikeRing(100, 0, 20, 18),
                 "element 25 \"rr_spike\": with elements 8, 9, 10"},
        RuleCase{"a wave row filling the last way through", "s3-2",
                 kGoodRun + spikeRing(200, 40, 20, 15) + onWall("rr_waveRow", 0, 199.5f, 0.5f),
                 "element 23 \"rr_waveRow\": with elements 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 "
                 "the tube is closed at z 199"},
        RuleCase{"hazards closing the tube in a stage never sliced", "s1-7", kGoodRun + spikeRing(100, 0, 20, 18),
                 "the widest way left is"},
        RuleCase{"challenge without marker", "s999-2", kGoodRun, "\"eventScene\""},
        RuleCase{"challenge with marker", "s999-2", kGoodRun + el("eventScene", -1000), ""}));

// Slices of two stages that pass alone can meet where one loader's stretch
// runs into the next: the far end of one stage next to the near end of another.
TEST(SliceSeams, TwoHalfRingsFromDifferentStagesCloseTheTubeTogether) {
  const LayoutRules rules = shippedRules();
  auto check = [&](float nearZ) {
    // Nine spikes from 0 reach 160 degrees and nine from 180 reach 340, so each stage alone leaves
    // half the tube open while the two together form a full ring.
    const std::string far = "<s1-8>" + kGoodRun + spikeRing(440, 0, 20, 9) + "</s1-8>";
    const std::string near = "<s2-8>" + kGoodRun + spikeRing(nearZ, 180, 20, 9) + "</s2-8>";
    const eng::XmlDocument doc = eng::XmlDocument::parse("<objectPosi>" + far + near + "</objectPosi>", "t.xml");
    std::vector<std::string> seams;
    for (const LayoutProblem& p : LayoutChecker(rules, LayoutProfile::run).check(doc).problems)
      if (p.message.find("course slice") != std::string::npos) seams.push_back(p.format("t.xml"));
    return seams;
  };
  // z 440 of a stretch's last slice lands where z 20 of the next stretch's first slice does.
  const std::vector<std::string> seams = check(20);
  ASSERT_EQ(seams.size(), 1u);
  EXPECT_NE(seams[0].find("s2-8: element "), std::string::npos) << seams[0];
  EXPECT_NE(seams[0].find("can meet one of s1-8 (elements 8, 9, 10, 11, 12, 13, 14, 15, 16)"), std::string::npos)
      << seams[0];
  // Nine units further on, the half rings no longer line up in depth, and no seam is reported.
  EXPECT_TRUE(check(29).empty()) << check(29).front();
}

}  // namespace
}  // namespace game
