#pragma once
// The online games service, as a local stand-in with the client's surface:
// sign-in and sign-out, score reports to leaderboards and achievement
// progress, each answered later on the main thread, and the service's own
// screens as overlay panels listing what it keeps. Scores and achievements
// live in tables of the settings store's SQLite file.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

struct GamesServiceStandIn {
  bool failSignIn = false;    // every sign-in is refused
  bool failReports = false;   // every report answers with a failure
  bool answerTwice = false;   // achievement answers arrive twice, as flaky clients do
  float answerSeconds = 0.2f;

  static GamesServiceStandIn& settings();
  // Comma-separated "fail-sign-in", "fail-reports", "answer-twice".
  bool parse(const std::string& list, std::string& error);
};

class GamesService {
public:
  using Answer = std::function<void(bool success)>;

  static void activate(bool debugLog);
  static bool activated();
  static bool isAuthenticated();
  static void authenticate(Answer done);
  static void signOut();
  static void reportScore(long long value, const std::string& board, Answer done);
  static void reportProgress(const std::string& achievement, double progress, Answer done);
  static void showLeaderboardUI();
  static void showAchievementsUI();

  // What the service keeps; rows that do not read as their type are skipped
  // and logged.
  static std::vector<long long> scores(const std::string& board);
  static std::vector<std::string> boards();
  static std::vector<std::string> unlockedAchievements();
  // Forgets the session (tests start signed out).
  static void reset();
};

// The service's screens: "gamesServiceScreen" with one line per entry.
class GamesServiceScreen final : public Component {
public:
  static constexpr const char* kObjectName = "gamesServiceScreen";
  std::string kind;
  std::vector<std::string> entries;
  void close();
  static void reflect(TypeBuilder<GamesServiceScreen>& b);
};

}  // namespace eng
