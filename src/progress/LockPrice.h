#pragma once
// The coin price of the stage lock at a stage counter. `allowance` is the
// stored "availTtcoiN"; `unchanged` is returned for counters the price table
// leaves alone (10 to 50 except the round tens).

namespace game {

int lockPrice(int stageCounter, int allowance, int unchanged);

}  // namespace game
