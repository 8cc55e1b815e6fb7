#include <gtest/gtest.h>

#include "src/services/SharingBtNew.h"

namespace {

// Korean players get the Korean line and its doubled tag; every other
// language shares the English one. Both carry the store link.
TEST(ShareText, FollowsThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* opening;
    const char* tags;
  };
  for (const Case& c : {Case{"ko", "로큰롤처럼 경쾌하게 달려라! \n Glintrun! \n ", " \n #Glintrun #Glintrun #Tavrel #Pemblor"},
                        Case{"ja", "Run like a rock 'n' roll! \n  Glintrun! \n ", " \n #Glintrun #Tavrel #Pemblor"},
                        Case{"en", "Run like a rock 'n' roll! \n  Glintrun! \n ", " \n #Glintrun #Tavrel #Pemblor"},
                        Case{"", "Run like a rock 'n' roll! \n  Glintrun! \n ", " \n #Glintrun #Tavrel #Pemblor"}}) {
    SCOPED_TRACE(c.language);
    const std::string text = game::SharingBtNew::shareText(c.language);
    EXPECT_TRUE(text.starts_with(c.opening));
    EXPECT_TRUE(text.ends_with(c.tags));
    EXPECT_NE(text.find("https://"), std::string::npos);
  }
}

}  // namespace
