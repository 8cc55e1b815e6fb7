#pragma once
// Per-instance data for instanced mesh draws, streamed once per pass and bound to
// a mesh's vertex array at an instance offset (GL 3.3 has no base-instance draw).
#include <span>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace eng::detail {

struct MeshInstance {
  glm::mat4 model{1.0f};
  glm::mat3 normal{1.0f};  // inverse-transpose of the model's 3x3
  glm::vec4 color{1.0f};
  glm::vec4 extra{0.0f};  // per pass: emission + specular, or outline width
};

// A vertex shader over instanced meshes: the version line, `defines` (whole
// #define lines), the mesh and instance attributes at the locations this buffer
// binds, the view uniforms, then `body`.
std::string instancedVertexShader(const char* body, const std::string& defines = {});

class InstanceBuffer {
public:
  InstanceBuffer();
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  void upload(std::span<const MeshInstance> instances);
  // Points the bound vertex array's instance attributes at instance `first`.
  void bindAt(std::size_t first) const;

private:
  unsigned vbo_ = 0;
};

}  // namespace eng::detail
