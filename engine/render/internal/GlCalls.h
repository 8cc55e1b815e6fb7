#pragma once
// The GL calls the frame counters report go through here, so each one is counted
// where it is really made: buffer uploads, and program binds that change the
// bound program (binding the one already bound is skipped, not counted).
#include <cstddef>

namespace eng::detail {

struct GlCallCounts {
  int bufferUploads = 0;   // glBufferData and glBufferSubData
  int programSwitches = 0;  // glUseProgram with a different program
};

// Counts since the last resetGlCallCounts.
const GlCallCounts& glCallCounts();
// Zeroes the counts and forgets the bound program, so the next bind is made
// whatever another context or earlier code left bound.
void resetGlCallCounts();

void bufferData(unsigned target, std::size_t bytes, const void* data, unsigned usage);
void bufferSubData(unsigned target, std::size_t offset, std::size_t bytes, const void* data);
void useProgram(unsigned program);
// A deleted program's name may be handed out again; it must not count as bound.
void forgetProgram(unsigned program);

}  // namespace eng::detail
