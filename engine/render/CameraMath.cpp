/*
 * Builds camera matrices and converts between world and screen points, keeping no state. World to
 * screen runs through the view matrix, the projection and the divide by w, then into the pixel
 * rect; the way back turns a pixel into device coordinates, an eye-space point and then a world
 * point. Both directions take rect and projection from the same helpers, which is what makes them
 * inverses.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace eng {
namespace {

float aspectOf(glm::ivec4 rect) { return static_cast<float>(rect.z) / static_cast<float>(rect.w); }

// Normalised device x, y of a screen pixel inside the camera's rect.
glm::vec2 toNdc(glm::ivec4 rect, glm::vec2 pixel) {
  // With a rect starting at x = 400 and 400 wide, pixel 400 gives -1, 600 gives 0 and 800 gives 1.
  // Pixels outside the rect go beyond that range and are not clamped.
  return {(pixel.x - static_cast<float>(rect.x)) / static_cast<float>(rect.z) * 2.0f - 1.0f,
          (pixel.y - static_cast<float>(rect.y)) / static_cast<float>(rect.w) * 2.0f - 1.0f};
}

// GL eye-space point at `depth` in front of the camera on the line through `ndc`.
glm::vec3 eyePoint(const CameraView& camera, const glm::mat4& proj, glm::vec2 ndc, float depth) {
  // Undoes the projection's scale. Orthographic offsets ignore depth, while perspective ones grow
  // with it: at scale 1, ndc 0.5 and depth 10 lie 5 units off axis. z is negative because GL eye
  // space looks along -z.
  if (camera.projection == Projection::Orthographic) return {ndc.x / proj[0][0], ndc.y / proj[1][1], -depth};
  return {ndc.x * depth / proj[0][0], ndc.y * depth / proj[1][1], -depth};
}

}  // namespace

glm::mat4 cameraToWorld(const CameraView& camera) {
  return glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(glm::normalize(camera.rotation));
}

glm::mat4 viewMatrixGl(const CameraView& camera) {
  // The flip is on the left so that it acts last, in camera space: a point 5 units ahead has z = 5
  // there and -5 in eye space.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld(camera));
}

glm::mat4 projectionMatrixGl(const CameraView& camera, float aspect) {
  const float nearClip = std::max(camera.nearClip, 1e-4f);
  // Keeps far beyond near, since equal planes would divide by zero: near 0.3 with far 0.1 gives
  // far 0.3003.
  const float farClip = std::max(camera.farClip, nearClip * 1.001f);
  const float a = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
  if (camera.projection == Projection::Orthographic) {
    // Half the visible height, so a size of 5 shows 10 world units from bottom to top.
    const float h = camera.orthographicSize;
    return glm::ortho(-h * a, h * a, -h, h, nearClip, farClip);
  }
  const float fov = std::clamp(camera.fieldOfView, 0.01f, 179.0f);
  return glm::perspective(glm::radians(fov), a, nearClip, farClip);
}

glm::ivec4 pixelRect(const CameraView& camera, glm::ivec2 screenSize) {
  const glm::vec4 v = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
  const float w = static_cast<float>(std::max(screenSize.x, 1));
  const float h = static_cast<float>(std::max(screenSize.y, 1));
  // Rounds edges rather than sizes, so adjoining viewports share an edge: on a width of 101,
  // halves split at 0.5 cover 0 to 51 and 51 to 101.
  const int x0 = static_cast<int>(std::lround(v.x * w));
  const int y0 = static_cast<int>(std::lround(v.y * h));
  const int x1 = static_cast<int>(std::lround(std::min(v.x + v.z, 1.0f) * w));
  const int y1 = static_cast<int>(std::lround(std::min(v.y + v.w, 1.0f) * h));
  return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

glm::vec3 worldToScreenPoint(const CameraView& camera, glm::ivec2 screenSize, glm::vec3 world) {
  const glm::ivec4 rect = pixelRect(camera, screenSize);
  const glm::vec4 eye = viewMatrixGl(camera) * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrixGl(camera, aspectOf(rect)) * eye;
  // A point in the camera's plane has no perspective image; report the centre line.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  // Behind a perspective camera w is negative, so x and y come out mirrored; the returned z is
  // negative too, which lets callers tell.
  return {static_cast<float>(rect.x) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(rect.z),
          static_cast<float>(rect.y) + (ndc.y + 1.0f) * 0.5f * static_cast<float>(rect.w), -eye.z};
}

glm::vec3 screenToWorldPoint(const CameraView& camera, glm::ivec2 screenSize, glm::vec3 screen) {
  const glm::ivec4 rect = pixelRect(camera, screenSize);
  const glm::mat4 proj = projectionMatrixGl(camera, aspectOf(rect));
  // In perspective a screen z of 0 yields the camera position for any pixel, so callers need to
  // pass a distance.
  const glm::vec3 eye = eyePoint(camera, proj, toNdc(rect, glm::vec2(screen)), screen.z);
  return glm::vec3(glm::inverse(viewMatrixGl(camera)) * glm::vec4(eye, 1.0f));
}

Ray screenPointToRay(const CameraView& camera, glm::ivec2 screenSize, glm::vec2 pixel) {
  const glm::ivec4 rect = pixelRect(camera, screenSize);
  const glm::mat4 proj = projectionMatrixGl(camera, aspectOf(rect));
  const glm::vec2 ndc = toNdc(rect, pixel);
  const glm::mat4 toWorld = glm::inverse(viewMatrixGl(camera));
  // Same floor as in projectionMatrixGl, so the ray starts on the near plane actually used.
  const float nearClip = std::max(camera.nearClip, 1e-4f);
  const glm::vec3 a = glm::vec3(toWorld * glm::vec4(eyePoint(camera, proj, ndc, nearClip), 1.0f));
  // A second point one unit deeper gives the direction for both projections: parallel rays in
  // orthographic, spreading ones in perspective.
  const glm::vec3 b = glm::vec3(toWorld * glm::vec4(eyePoint(camera, proj, ndc, nearClip + 1.0f), 1.0f));
  return {a, glm::normalize(b - a)};
}

}  // namespace eng
