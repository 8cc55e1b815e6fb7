// A query `A.B` whose A is neither a component type nor an object reads as a
// missing object, as it must for names with dots, but the driver says so.
#include "DriverFixture.h"

namespace drivertest {
namespace {

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(DriverTest, AMisspeltTypeIsWarnedOnceForEachLineThatReadsIt) {
  const Result r = play("print Guage.hits\nexpect Guage.hits != 1\nuntil Guage.hits == 1 max 0.1");
  EXPECT_EQ(r.code, 2) << "the until still times out";
  EXPECT_NE(r.out.find(R"({"query": "Guage.hits", "value": {"activeInHierarchy":null)"), std::string::npos) << r.out;
  for (const char* line : {"script:1: warning: ", "script:2: warning: ", "script:3: warning: "})
    EXPECT_EQ(occurrences(r.err, line), 1u) << line << " in\n" << r.err;
  EXPECT_NE(r.err.find("script:1: warning: 'Guage' is neither a component type nor an object, so 'Guage.hits' reads "
                       "as a missing object"),
            std::string::npos)
      << r.err;
}

TEST_F(DriverTest, NoWarningWhenTheFirstWordNamesATypeOrAnObject) {
  const Result r = play(R"(print Gauge.hits
print rr_cModeLoader.0
print label.Gauge
print gone.Gauge.hits
print Nope.x:exists)");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace drivertest
