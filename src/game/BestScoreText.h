#pragma once
// The score plate's best-score texts, in the player's language: the best at
// start-up, the best beside a running score, and the record flash.
#include <string>

namespace game {

std::string bestAtStartText(int best);
std::string bestText(int best);
std::string newRecordText();

}  // namespace game
