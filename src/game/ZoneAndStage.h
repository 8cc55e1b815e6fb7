#pragma once
// The two parts of a stored stage id "T-S" ("0-0", "999-0"), kept as text.
#include <string>

namespace game {

struct ZoneAndStage {
  std::string zone = "0";
  std::string stage = "0";
};

// Splits at the first "-". Ids of one character or less, and ids without a
// "-", give zone "0" and stage "0".
ZoneAndStage splitStageId(const std::string& id);

}  // namespace game
