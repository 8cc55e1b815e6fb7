/*
 * Looks up a fixed camera position and rotation by zone text, with one default place for a zone
 * outside the table.
 */
#include "src/stage/ZoneCamera.h"

#include <map>
#include <string>

namespace game {

CameraPlace zoneCamera(std::string_view zone) {
  // Built once, on the first call; std::less<> lets find take the string_view without making a
  // string.
  static const std::map<std::string, CameraPlace, std::less<>> table = {
      {"1", {{-0.13f, 6.25f, 8.79f}, {13.6f, -181.2f, 0}}},   {"2", {{-3.68f, 8.59f, 6.84f}, {30.46f, -210.1f, 0}}},
      {"3", {{-2.29f, 5.74f, 6.32f}, {-2.88f, -203.9f, 0}}},  {"4", {{-10.33f, 10.45f, 6.89f}, {22.03f, -239.6f, 0}}},
      {"5", {{-10.24f, 9.24f, -6.768f}, {25.81f, -306.8f, 0}}}, {"6", {{-7.87f, 12.78f, 7.13f}, {42.25f, -233, 0}}},
      {"7", {{-13.92f, 7.15f, 1.16f}, {12.89f, -270.5f, 0}}}, {"8", {{5.1f, 12.9f, 4.6f}, {52.7f, -120, 0}}},
  };
  const auto it = table.find(zone);
  return it != table.end() ? it->second : CameraPlace{{2, 6.9f, 7.2f}, {0.6f, -160, 0.005f}};
}

}  // namespace game
