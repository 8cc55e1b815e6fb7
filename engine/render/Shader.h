#pragma once
// A linked GL program built from vertex and fragment sources. Needs a current GL
// context for its whole life.
#include <string>
#include <string_view>

namespace eng {

class Shader {
public:
  // On a compile or link failure valid() is false and error() holds the driver's log.
  Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~Shader();
  Shader(Shader&& other) noexcept;
  Shader& operator=(Shader&& other) noexcept;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  bool valid() const { return program_ != 0; }
  const std::string& error() const { return error_; }
  unsigned id() const { return program_; }
  // -1 for a uniform the program does not have (or the compiler removed).
  int location(const char* uniform) const;
  void use() const;

private:
  unsigned program_ = 0;
  std::string error_;
};

}  // namespace eng
