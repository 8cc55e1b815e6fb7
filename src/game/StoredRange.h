#pragma once
// Values read back from the settings store, kept to the range the game gives
// them: a damaged or hand-edited file must not make a counter wrap, push the
// difficulty past its scale or send the game to a stage id that means nothing.
#include <limits>
#include <string>
#include <string_view>

namespace eng {
class SettingsStore;
}

namespace game {

inline constexpr int kMaxCount = std::numeric_limits<int>::max();
// A zone's ladder position and a stage number: the stage counter's own cap.
inline constexpr int kMaxLadder = 9999;
inline constexpr int kMaxStageCounter = 99999;  // the ending's counter

// a + b for counters that only grow: stops at kMaxCount instead of wrapping.
int saturatingAdd(int a, int b);

// The stored int under `key` brought into [lo, hi]; a value outside is logged
// once with its key and replaced by the nearer end.
int storedInRange(const eng::SettingsStore& st, std::string_view key, int lo, int hi);

// The stored stage id "T-S". One with a "-" that is not two plain decimal
// numbers of at most four digits is logged and read as empty, which starts
// zone 0, stage 0 as a first launch does; ids without a "-" already start there.
std::string storedStageId(const eng::SettingsStore& st, std::string_view key);

}  // namespace game
