/*
 * Streams per-instance records into one vertex buffer and describes them to GL as the columns that
 * the shader header declares. A pass uploads its whole list once, then, with a mesh's vertex array
 * bound, calls bindAt before each batch so that reading starts at that batch's first instance.
 */
#include "engine/render/internal/InstanceBuffer.h"

#include <cstdint>

#include <glad/gl.h>

#include "engine/render/GpuMesh.h"
#include "engine/render/internal/GlCalls.h"

namespace eng::detail {

std::string instancedVertexShader(const char* body, const std::string& defines) {
  return "#version 330 core\n" + defines + R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormal;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iExtra;
uniform mat4 uViewProj;
uniform mat4 uView;
)" + body;
}
namespace {

// The members add up to 16 + 9 + 4 + 4 = 33 floats; padding would shift the offsets in kColumns.
static_assert(sizeof(MeshInstance) == 33 * sizeof(float), "instance attributes assume a packed layout");

// (location offset, float count, float offset) of each instance attribute column.
struct Column {
  unsigned location;
  int size;
  int offset;
};
// A matrix attribute takes one location per column, so iModel fills 4 to 7 and iNormal 8 to 10.
constexpr Column kColumns[] = {
    {0, 4, 0}, {1, 4, 4}, {2, 4, 8}, {3, 4, 12},  // model
    {4, 3, 16}, {5, 3, 19}, {6, 3, 22},           // normal matrix
    {7, 4, 25},                                   // colour
    {8, 4, 29},                                   // extra
};

}  // namespace

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &vbo_); }

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &vbo_); }

void InstanceBuffer::upload(std::span<const MeshInstance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  bufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::bindAt(std::size_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Instance 2 starts at byte 2 * 132 = 264, and its colour at 264 + 25 * 4 = 364.
  const std::uintptr_t base = first * sizeof(MeshInstance);
  for (const Column& c : kColumns) {
    const unsigned loc = GpuMesh::kFirstInstanceAttribute + c.location;
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, c.size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(base + static_cast<std::uintptr_t>(c.offset) * sizeof(float)));
    // Divisor 1 advances the column once per instance instead of once per vertex.
    glVertexAttribDivisor(loc, 1);
  }
}

}  // namespace eng::detail
