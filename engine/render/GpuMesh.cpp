/*
 * Interleaves a checked MeshData into one vertex buffer, copies its indices into a second, and
 * records both in a vertex array so that drawing needs a single bind. What the draw path asks for
 * later, such as sub-mesh ranges and bounds, is worked out once during upload, because the CPU
 * arrays are not kept. Callers bind first, then draw a range.
 */
#include "engine/render/GpuMesh.h"

#include <cstdint>

#include <glad/gl.h>

#include "engine/render/internal/GlCalls.h"

namespace eng {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
// the vertex buffer must be bound before this. Offsets count floats: the uv at 6 becomes byte 24
// of a 48-byte vertex.
void attribute(unsigned location, int size, int offsetFloats) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
}

}  // namespace

std::unique_ptr<GpuMesh> GpuMesh::upload(const MeshData& mesh, std::string* error) {
  // Must come first: the loops below index normals, uvs and indices with no checks of their own.
  if (std::string why = validateMesh(mesh); !why.empty()) {
    if (error) *error = why;
    return nullptr;
  }
  const std::size_t n = mesh.positions.size();
  std::vector<float> vertices;
  vertices.reserve(n * kFloatsPerVertex);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3& p = mesh.positions[i];
    const glm::vec3& nr = mesh.normals[i];
    const glm::vec2& uv = mesh.uvs[i];
    const glm::vec4 c = mesh.colors.empty() ? glm::vec4(1.0f) : mesh.colors[i];
    vertices.insert(vertices.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.x, c.y, c.z, c.w});
  }

  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<GpuMesh> gpu(new GpuMesh());
  gpu->vertexCount_ = n;
  gpu->flatShaded_ = true;
  // Normals are compared exactly, and the loop stops at the first triangle whose corners differ. A
  // mesh without triangles stays flagged flat.
  for (std::size_t i = 0; i + 2 < mesh.indices.size() && gpu->flatShaded_; i += 3) {
    const glm::vec3& a = mesh.normals[mesh.indices[i]];
    gpu->flatShaded_ = a == mesh.normals[mesh.indices[i + 1]] && a == mesh.normals[mesh.indices[i + 2]];
  }
  gpu->bounds_ = boundingSphere(meshBounds(mesh));
  for (std::size_t s = 0; s < eng::subMeshCount(mesh); ++s) gpu->subMeshes_.push_back(subMeshRange(mesh, s));

  glGenVertexArrays(1, &gpu->vao_);
  glGenBuffers(1, &gpu->vbo_);
  glGenBuffers(1, &gpu->ebo_);
  glBindVertexArray(gpu->vao_);
  glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo_);
  detail::bufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
  // This binding is stored in the bound vertex array, so it has to happen between binding vao_ and
  // unbinding it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ebo_);
  detail::bufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                     GL_STATIC_DRAW);
  attribute(kPosition, 3, 0);
  attribute(kNormal, 3, 3);
  attribute(kUv, 2, 6);
  attribute(kColor, 4, 8);
  glBindVertexArray(0);
  return gpu;
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
}

void GpuMesh::bind() const { glBindVertexArray(vao_); }

void GpuMesh::drawInstanced(SubMesh range, int instances) const {
  if (range.indexCount == 0 || instances <= 0) return;
  // GL takes a byte offset into the index buffer, while indexStart counts indices: a start of 36
  // becomes byte 144.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(std::uint32_t)),
                          instances);
}

}  // namespace eng
