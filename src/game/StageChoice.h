#pragma once
// The progression arithmetic of a clear, a restart and a marble's breaking:
// how far the difficulty offset moves, which stage a zone offers next and
// which stage a restart replays. Kept free of the scene so tables can check it.
#include <functional>
#include <string>

namespace eng {
class Random;
class SettingsStore;
}  // namespace eng

namespace game {

inline constexpr int kMaxDifficulty = 45;

// Offset added at a clear: lv_clrUpN - 3 in the first rotation, then
// 2 × min(rotations, 5) + 1 more.
int clearDifficultyStep(long long lvClrUpN, int temaRotateN);

// Offset after a marble breaks (only called once a game has been played
// more than once); never below 0.
int crackRelief(int difficulty, int temaRotateN, int tryN, long long lvFailDnNFst, long long lvFailDnN,
                bool challengeZone);

// Stage number a restart of stage `current` replays: the zone's ladder plus
// offset when that is lower, else one step down, never below 0.
int replayStage(int current, int ladderPlusOffset);

using StageExists = std::function<bool(const std::string& zone, int stage)>;

struct StagePick {
  std::string zone;
  int stage = 0;
  bool wrapped = false;  // zone `zone` did not exist: the rotation went back to zone 1
};

// The id a clear leads to in zone `zone` at ladder-plus-offset `wanted`,
// checked against the layout: kept when it exists, else a random stage from
// 10 up to (not including) the zone's last one, wrapping to zone 1 when the
// zone is missing. A last stage of 10 or less leaves that last stage.
StagePick checkedStage(const std::string& zone, int wanted, const StageExists& exists, eng::Random& rng);

}  // namespace game
