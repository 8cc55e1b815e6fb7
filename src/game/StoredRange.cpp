/*
 * Reads counts and stage ids from the settings store and swaps a value the game cannot use for one
 * it can, with one warning per key. The store is only read, so a bad value stays there until a
 * save overwrites it.
 */
#include "src/game/StoredRange.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

namespace game {
namespace {

bool plainNumber(std::string_view text) {
  constexpr size_t kMaxDigits = 4;
  return !text.empty() && text.size() <= kMaxDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int saturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Two ints overflow upward only when b is positive, so its sign picks the end: kMaxCount + 1
  // stays kMaxCount.
  return b > 0 ? kMaxCount : std::numeric_limits<int>::min();
}

int storedInRange(const eng::SettingsStore& st, std::string_view key, int lo, int hi) {
  const int v = st.getInt(key);
  const int kept = std::clamp(v, lo, hi);
  if (kept != v)
    eng::log::warnOnce("stored-range:" + std::string(key),
                       fmt::format("store: \"{}\" holds {}, outside {}..{}; {} is used", key, v, lo, hi, kept));
  return kept;
}

std::string storedStageId(const eng::SettingsStore& st, std::string_view key) {
  std::string id = st.getString(key);
  if (id.size() <= 1) return id;
  const size_t dash = id.find('-');
  if (dash == std::string::npos) return id;
  // The first dash splits the id, so "1-2-3" fails on "2-3" and "-5" on its empty zone.
  if (plainNumber(std::string_view(id).substr(0, dash)) && plainNumber(std::string_view(id).substr(dash + 1)))
    return id;
  eng::log::warnOnce("stored-stage:" + std::string(key),
                     fmt::format("store: \"{}\" holds \"{}\", not a stage id; the game starts at stage 0-0", key, id));
  return {};
}

}  // namespace game
