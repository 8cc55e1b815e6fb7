#pragma once
// Plays a driver script between frames: feeds input, checks and prints
// queries, writes the store. The grammar is fixed; see the README.
#include <memory>
#include <string>

#include "engine/platform/AppHost.h"

namespace eng {

class ScriptDriver : public FrameDriver {
public:
  // `fileOrDash` names the script, "-" reads stdin. Null with `error` set
  // ("script:LINE: message") when it cannot be read or parsed.
  static std::unique_ptr<ScriptDriver> load(const std::string& fileOrDash, std::string& error);
  static std::unique_ptr<ScriptDriver> fromText(std::string text, std::string name, std::string& error);

  // Any `screenshot` command: the headless run then needs offscreen GL.
  virtual bool takesScreenshots() const = 0;
};

}  // namespace eng
