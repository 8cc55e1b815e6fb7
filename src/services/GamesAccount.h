#pragma once
// The games-service account's ids (supplied with the build) and the ladder of
// block-breaking achievements in the order they are earned.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Calendar.h"

namespace game::account {

inline constexpr const char* kBestScoreBoard = "glintrun.leaderboard.bestScore";
inline constexpr const char* kTotalScoreBoard = "glintrun.leaderboard.totalScore";
inline constexpr const char* kHallOfFameBoard = "glintrun.leaderboard.hallOfFame";

struct Achievement {
  const char* name;
  const char* id;
  int blocksNeeded;
  int coins;
};

inline constexpr std::array<Achievement, 8> kAchievements{{
    {"crasher", "glintrun.achievement.crasher", 5, 5},
    {"basher", "glintrun.achievement.basher", 15, 10},
    {"breaker", "glintrun.achievement.breaker", 30, 20},
    {"hunter", "glintrun.achievement.hunter", 100, 30},
    {"slayer", "glintrun.achievement.slayer", 300, 50},
    {"killer", "glintrun.achievement.killer", 700, 70},
    {"destroyer", "glintrun.achievement.destroyer", 1500, 100},
    {"eliminator", "glintrun.achievement.eliminator", 10000, 200},
}};

// Null for a name the ladder does not hold.
inline const Achievement* achievementNamed(std::string_view name) {
  for (const Achievement& a : kAchievements)
    if (name == a.name) return &a;
  return nullptr;
}

// The hall-of-fame value: the local date and hour as the number yyyyMMddHH.
inline std::int64_t hallOfFameValue(const eng::CalendarDay& day, int hour) {
  return ((static_cast<std::int64_t>(day.year) * 100 + day.month) * 100 + day.day) * 100 + hour;
}

}  // namespace game::account
