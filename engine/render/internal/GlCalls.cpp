/*
 * Wraps buffer uploads and program binds, tallying both in shared counters and skipping a bind
 * when the remembered program matches. Programs must be bound through useProgram: a direct
 * glUseProgram would leave boundProgram stale, and a needed bind could be skipped.
 */
#include "engine/render/internal/GlCalls.h"

#include <glad/gl.h>

namespace eng::detail {
namespace {

// GL is driven from one thread; the counts follow that thread's frames.
GlCallCounts counts;
// While false, boundProgram is ignored and the next useProgram binds and counts.
bool programKnown = false;
unsigned boundProgram = 0;

}  // namespace

const GlCallCounts& glCallCounts() { return counts; }

void resetGlCallCounts() {
  counts = {};
  programKnown = false;
}

void bufferData(unsigned target, std::size_t bytes, const void* data, unsigned usage) {
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
  counts.bufferUploads += 1;
}

void bufferSubData(unsigned target, std::size_t offset, std::size_t bytes, const void* data) {
  glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
  counts.bufferUploads += 1;
}

void useProgram(unsigned program) {
  if (programKnown && boundProgram == program) return;
  glUseProgram(program);
  programKnown = true;
  boundProgram = program;
  counts.programSwitches += 1;
}

void forgetProgram(unsigned program) {
  if (boundProgram == program) programKnown = false;
}

}  // namespace eng::detail
