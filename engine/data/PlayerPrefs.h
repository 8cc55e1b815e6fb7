#pragma once
// The one settings store of the running game (opened by the host in the
// player's data folder; an in-memory store until then).
#include "engine/data/SettingsStore.h"

namespace eng {

SettingsStore& playerPrefs();

}  // namespace eng
