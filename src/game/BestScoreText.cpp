/*
 * Fetches the score texts from the localization table by key, passing the best score as a string
 * argument to the two texts that take one.
 */
#include "src/game/BestScoreText.h"

#include "engine/data/Localization.h"

namespace game {
namespace {
std::string localized(const char* key, int best) {
  return eng::Localization::instance().getValue(key, {std::to_string(best)});
}
}  // namespace

std::string bestAtStartText(int best) { return localized("^hud_bestStart", best); }

std::string bestText(int best) { return localized("^hud_best", best); }

std::string newRecordText() { return eng::Localization::instance().getValue("^hud_newRecord"); }

}  // namespace game
