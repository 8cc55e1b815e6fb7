#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BuilderFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"

namespace buildertest {
namespace {

std::string element(const std::string& name, float z, const std::string& extra = "", const std::string& x = "0") {
  return "<" + name + "><x>" + x + "</x><y>1</y><z>" + std::to_string(z) +
         "</z><rx>0</rx><ry>0</ry><rz>0</rz>" + extra + "</" + name + ">";
}

// Every zone offers only stage 15, whose slice holds the same pieces at
// z 80 i - 20 for each place i: inside place i's window whatever the edge
// draw, outside every other place's, so each place copies exactly one set.
std::string courseLayout() {
  std::string slice;
  for (int i = 0; i < 7; ++i) {
    const float z = 80.0f * static_cast<float>(i) - 20.0f;
    slice += element("block", z) + element("groundLong", z) + element("marble", z) + element("rr_Car", z) +
             element("blockB", z, "<parentName>nowhere</parentName>") + element("block", z, "", "abc") +
             element("set_g", z, "<childNum></childNum>") + element("dual", z, "<parentName>set_g</parentName>");
  }
  slice += element("Gcont", 0, "<mbNum>7</mbNum><mode>4</mode><clrNum>3</clrNum>");
  std::string doc = "<objectPosi>";
  for (int zone : {1, 2, 3, 4, 6, 7, 9}) doc += "<s" + std::to_string(zone) + "-15>" + slice + "</s" + std::to_string(zone) + "-15>";
  return doc + "</objectPosi>";
}

class CourseBuildTest : public BuilderTest {
protected:
  void SetUp() override {
    BuilderTest::SetUp();
    gc().xmlDoc = eng::XmlSections::parse(courseLayout(), "course.xml");
    ASSERT_TRUE(gc().xmlDoc->ok());
    gc().bas = &basic();
  }

  void buildAtOnce(float loaderZ) {
    gc().fstt = true;
    gc().startRoutine("cModeLoad", gc().cModeLoad(loaderZ));
  }

  std::vector<float> zsOf(const std::string& name, eng::GameObject* under = nullptr) {
    std::vector<float> zs;
    for (eng::Transform* ch : (under ? under : &basic())->transform().children())
      if (ch->gameObject().name() == name) zs.push_back(ch->position().z);
    std::sort(zs.begin(), zs.end());
    return zs;
  }
};

TEST_F(CourseBuildTest, EachPlaceCopiesItsSliceTwentyFurtherOnThanTheLast) {
  buildAtOnce(540);
  // The slice's z plus the loader's z, plus 20 for each place before it.
  EXPECT_EQ(zsOf("block"), (std::vector<float>{520, 620, 720, 820, 920, 1020, 1120}));
  EXPECT_FALSE(gc().fstt) << "the first build clears the flag";
  EXPECT_EQ(gc().TemaNLv, 1);
  EXPECT_EQ(gc().zz, 540.0f + 7 * 20.0f);
  std::vector<int> zones = gc().temann;
  std::sort(zones.begin(), zones.end());
  EXPECT_EQ(zones, (std::vector<int>{1, 2, 3, 4, 6, 7, 9}));
  EXPECT_EQ(gc().TemaN, gc().temann);
}

TEST_F(CourseBuildTest, CourseRulesDifferFromTheStagePass) {
  buildAtOnce(540);
  EXPECT_EQ(builtNamed("groundLong"), 7) << "no ground rule in a course";
  EXPECT_EQ(builtNamed("marble"), 7) << "a marble element is the marble template itself";
  EXPECT_EQ(builtNamed("rr_Car"), 0) << "the car exists once per stage";
  EXPECT_EQ(builtNamed("blockB"), 7) << "a parent that is not there means basic";
  ASSERT_EQ(builtNamed("set_g"), 7);
  EXPECT_EQ(zsOf("set_g"), zsOf("block"));
  // A child goes under the group of its name, found as any object is found by name.
  EXPECT_EQ(builtNamed("dual"), 0);
  int inGroups = 0;
  for (eng::Transform* ch : basic().transform().children())
    if (ch->gameObject().name() == "set_g") inGroups += builtNamed("dual", &ch->gameObject());
  EXPECT_EQ(inGroups, 7);
}

TEST_F(CourseBuildTest, ControllerElementSetsTheStageSettingsAndMovesNothing) {
  at("Gcont")->transform().setPosition({5, 5, 5});
  // Gcont's own element lies at z 0: the first place copies it when its edge draw is at least 0.
  for (int build = 0; build < 20 && gc().con_mode != 4; ++build) buildAtOnce(540);
  EXPECT_EQ(gc().con_mbNum, 7);
  EXPECT_EQ(gc().con_mode, 4);
  EXPECT_EQ(gc().con_clrNum, 3);
  EXPECT_EQ(at("Gcont")->transform().position(), eng::Vec3(5, 5, 5));
}

TEST_F(CourseBuildTest, TextAssetIsTheLayoutsTextAndSettingItReadsANewLayout) {
  const eng::FieldInfo* text = eng::TypeRegistry::get<game::Gcont>().field("textAsset");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->get(gc()), courseLayout());

  eng::log::LogCapture log;
  eng::LoadContext ctx = eng::LoadContext::runtime();
  text->set(gc(), "<objectPosi><s1-15><block></s1-15></objectPosi>", ctx);
  EXPECT_FALSE(gc().xmlDoc->ok());
  EXPECT_TRUE(log.contains("course.xml")) << "the error names the layout's file";
  EXPECT_EQ(text->get(gc()), "<objectPosi><s1-15><block></s1-15></objectPosi>") << "kept as given";

  text->set(gc(), "<objectPosi><s2-3/></objectPosi>", ctx);
  ASSERT_TRUE(gc().xmlDoc->ok());
  EXPECT_TRUE(gc().xmlDoc->hasSection("s2-3"));
  EXPECT_FALSE(gc().xmlDoc->hasSection("s1-15"));
}

TEST_F(CourseBuildTest, MalformedElementIsSkippedAndLoggedOnceWhereItIs) {
  // A name of its own: reports are once per message for the whole process.
  gc().xmlDoc = eng::XmlSections::parse(courseLayout(), "course-malformed.xml");
  eng::log::LogCapture log;
  buildAtOnce(540);
  buildAtOnce(1080);
  EXPECT_EQ(builtNamed("block"), 14) << "only the well-formed blocks";
  int reports = 0;
  for (const std::string& line : log.lines())
    if (line.find("field \"x\"") != std::string::npos) {
      ++reports;
      EXPECT_NE(line.find("course-malformed.xml"), std::string::npos) << line;
      EXPECT_NE(line.find("\"block\""), std::string::npos) << line;
      EXPECT_NE(line.find("-15: element "), std::string::npos) << line;
    }
  // Once for each of the seven in each zone's stage, however many builds read it again.
  EXPECT_EQ(reports, 7 * 7);
}

TEST_F(CourseBuildTest, MissingStageFallsBackToFifteenAndStoresIt) {
  eng::playerPrefs().setInt("tema3topSn", 4);
  buildAtOnce(540);
  for (int zone : {1, 2, 3, 4, 6, 7, 9})
    EXPECT_EQ(eng::playerPrefs().getInt("tema" + std::to_string(zone) + "topSn"), 15) << zone;
}

}  // namespace
}  // namespace buildertest
