/*
 * Expands each line's points into a ribbon of triangles and draws all ribbons with one indexed
 * call. draw empties the shared CPU arrays, lets build append each line, makes sure the program
 * exists, then uploads and draws. The constructor's attribute layout must match the order in which
 * build writes its floats.
 */
#include "engine/render/internal/LinePass.h"

#include <algorithm>
#include <cstdint>

#include <glad/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/internal/GlCalls.h"
#include "engine/render/internal/LazyProgram.h"

namespace eng::detail {
namespace {

constexpr int kFloatsPerVertex = 8;  // position 3, colour 4, fog weight 1

const char* const kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aFog;
uniform mat4 uViewProj;
uniform mat4 uView;
out vec4 vColor;
out float vDepth;
out float vFog;
void main() {
  vColor = aColor;
  vFog = aFog;
  vDepth = -(uView * vec4(aPosition, 1.0)).z;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// This has no version line because fragmentSource puts one in front, followed by applyFog.
const char* const kLineFragment = R"(
in vec4 vColor;
in float vDepth;
in float vFog;
out vec4 fragColor;
void main() {
  vec3 c = vFog > 0.5 ? applyFog(vColor.rgb, vDepth) : vColor.rgb;
  fragColor = vec4(c, vColor.a);
}
)";

// Tells build whether it may index the list by point. An empty list quietly selects the line's
// single value; a list of the wrong length does so with a warning, which keeps build from reading
// past its end.
template <class T> bool perPoint(const std::vector<T>& list, std::size_t n, const char* what) {
  if (list.empty()) return false;
  if (list.size() == n) return true;
  log::warnOnce(std::string("line-") + what,
                fmt::format("render: {} line {} for {} points; using the line's value", list.size(), what, n));
  return false;
}

}  // namespace

LinePass::LinePass() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  // Attribute pointers capture the vertex buffer bound at the time, and the element buffer binding
  // is stored in the vertex array, so both are bound while vao_ is.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(7 * sizeof(float)));
  glBindVertexArray(0);
}

LinePass::~LinePass() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
}

void LinePass::buildProgram() {
  shader_.emplace("lines", kLineVertex, fragmentSource(kLineFragment));
  if (!shader_->valid()) return;
  viewProj_ = shader_->location("uViewProj");
  view_ = shader_->location("uView");
  fog_ = shader_->location("uFog");
  fogColor_ = shader_->location("uFogColor");
  fogRange_ = shader_->location("uFogRange");
}

void LinePass::build(const LineItem& line, const CameraPass& cam) {
  const std::size_t n = line.points.size();
  if (n < 2) return;
  const bool widths = perPoint(line.widths, n, "widths");
  const bool colors = perPoint(line.colors, n, "colours");
  // Indices count from the start of the shared array: after an earlier line of 3 points, which
  // wrote 6 vertices, base is 6.
  const auto base = static_cast<std::uint32_t>(vertices_.size() / kFloatsPerVertex);
  // Serves as the side until a point yields a usable cross product.
  glm::vec3 side = cam.right;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3& p = line.points[i];
    // An inner point takes its direction from both neighbours, so adjoining segments share one
    // edge there. Of points 0, 1 and 2, point 1 uses 2 minus 0, while the ends use their single
    // segment.
    const glm::vec3 along = line.points[std::min(i + 1, n - 1)] - line.points[i > 0 ? i - 1 : 0];
    const glm::vec3 toPoint = cam.orthographic ? cam.forward : p - cam.position;
    const glm::vec3 s = glm::cross(along, toPoint);
    // Repeated points or a segment seen end-on have no side; keep the last good one.
    if (glm::dot(s, s) > 1e-12f) side = glm::normalize(s);
    const glm::vec3 offset = side * (0.5f * (widths ? line.widths[i] : line.width));
    const glm::vec4& c = colors ? line.colors[i] : line.color;
    const float fog = line.fog ? 1.0f : 0.0f;
    for (const glm::vec3& v : {p - offset, p + offset})
      vertices_.insert(vertices_.end(), {v.x, v.y, v.z, c.x, c.y, c.z, c.w, fog});
  }
  // Each segment joins two vertex pairs. With base 0, segment 0 gives triangles 0, 1, 3 and 0, 3,
  // 2.
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t a = base + 2 * i;
    indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

void LinePass::draw(const std::vector<const LineItem*>& lines, const CameraPass& cam, const Environment& env,
                    RenderStats& stats) {
  vertices_.clear();
  indices_.clear();
  for (const LineItem* line : lines) build(*line, cam);
  if (indices_.empty() || !programReady(shader_, [this] { buildProgram(); })) return;

  glBindVertexArray(vao_);
  // The element buffer came with the vertex array; the GL_ARRAY_BUFFER binding does not, so it is
  // set here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  bufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(float), vertices_.data(), GL_STREAM_DRAW);
  bufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(std::uint32_t), indices_.data(), GL_STREAM_DRAW);

  const FogUniforms fog = fogUniforms(env);
  shader_->use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(cam.viewProj));
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(cam.view));
  glUniform1i(fog_, fog.enabled);
  glUniform3fv(fogColor_, 1, glm::value_ptr(fog.color));
  glUniform2fv(fogRange_, 1, glm::value_ptr(fog.range));

  // A hairpin bend can cross the ribbon over itself, leaving triangles of either winding.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses a source factor of one so that coverage adds up: 0.5 over an opaque 1 gives 0.5 +
  // 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Ribbons leave depth untouched, so a see-through one does not hide what is drawn behind it
  // later.
  glDepthMask(GL_FALSE);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  stats.drawCalls += 1;
  stats.triangles += static_cast<int>(indices_.size() / 3);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace eng::detail
