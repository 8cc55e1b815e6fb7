/*
 * Compiles the two stages, links them and keeps only the program. A zero program_ marks both a
 * failed build and a moved-from shader, and location and release check for it before touching GL.
 * The stage objects are deleted whether or not linking worked.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <glad/gl.h>

#include "engine/render/internal/GlCalls.h"

namespace eng {
namespace {

// GL's length counts the terminating zero and is 0 when there is no log, so at least one byte is
// kept. Returning through c_str() cuts the text at its first zero.
std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.c_str();
}

GLuint compile(GLenum stage, std::string_view source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The length is passed along because a string_view need not end in a zero.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  std::string why;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, why);
  // A failed vertex stage skips the fragment stage, so the first error is the one reported.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, why) : 0;
  if (vs && fs) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) program_ = program;
    else {
      why = fmt::format("link: {}", infoLog(program, true));
      glDeleteProgram(program);
    }
  }
  // A shader still attached to a program is only marked here; GL frees it along with the program.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!program_) error_ = fmt::format("shader '{}': {}", name, why);
}

namespace {

void release(GLuint program) {
  if (!program) return;
  // GL may hand a deleted program's name out again, so it is forgotten before the deletion.
  detail::forgetProgram(program);
  glDeleteProgram(program);
}

}  // namespace

Shader::~Shader() { release(program_); }

Shader::Shader(Shader&& other) noexcept
    : program_(std::exchange(other.program_, 0)), error_(std::move(other.error_)) {}

Shader& Shader::operator=(Shader&& other) noexcept {
  // Without this check a self-move would delete the program and then keep its dead name.
  if (this != &other) {
    release(program_);
    program_ = std::exchange(other.program_, 0);
    error_ = std::move(other.error_);
  }
  return *this;
}

int Shader::location(const char* uniform) const { return program_ ? glGetUniformLocation(program_, uniform) : -1; }

void Shader::use() const { detail::useProgram(program_); }

}  // namespace eng
