/*
 * Provides one process-wide settings store, constructed on the first call.
 */
#include "engine/data/PlayerPrefs.h"

namespace eng {

SettingsStore& playerPrefs() {
  static SettingsStore store;
  return store;
}

}  // namespace eng
