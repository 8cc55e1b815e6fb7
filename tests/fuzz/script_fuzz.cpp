// libFuzzer target: arbitrary bytes as a driver script. The parser must
// either return a script or name the bad lines, never both and never neither.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/internal/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto script = eng::ScriptParser::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (script.has_value() != error.empty()) __builtin_trap();
  if (!error.empty() && !error.starts_with("script:")) __builtin_trap();
  return 0;
}
