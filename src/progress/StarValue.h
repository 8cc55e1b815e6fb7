#pragma once
// A stage's star value: how far that stage counter has been mastered, kept in
// the settings store under the counter written in decimal. An absent key, or
// one holding something other than an int, reads as 0. The stage list lights
// stars by it; the basic boss toughens by it.

namespace game {

int starValue(int stageCounter);

}  // namespace game
