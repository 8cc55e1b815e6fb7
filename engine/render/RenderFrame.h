#pragma once
// What the scene hands the renderer each frame: cameras, mesh draws, lines, particles
// and the environment. Everything is in the engine's left-handed world (+y up,
// +z forward); the renderer converts to GL once, in the view matrix.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/ImageData.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshLevels.h"

namespace eng {

enum class Projection { Perspective, Orthographic };

enum class ClearMode {
  Sky,        // the environment's sky gradient (background colour when the sky is off)
  Color,      // the camera's background colour
  DepthOnly,  // draw over what earlier cameras left
  Nothing,
};

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation = glm::identity<glm::quat>();
  Projection projection = Projection::Perspective;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions, origin bottom-left
  ClearMode clear = ClearMode::Sky;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  std::uint32_t cullingMask = ~0u;  // draws items whose layer bits intersect it
  float depth = 0.0f;               // cameras draw in ascending depth
  bool depthTest = true;            // off: items paint over each other in draw order
};

struct MaterialParams {
  glm::vec4 color{1.0f};  // multiplies the texture and vertex colours; alpha used when transparent
  glm::vec3 emission{0.0f};
  float specular = 0.0f;  // strength of a fixed-size highlight; 0 turns it off
  bool transparent = false;
  bool lit = true;
  bool fog = true;
  bool doubleSided = false;
  std::shared_ptr<const ImageData> texture;
};

// A mesh handed over here is treated as immutable: change geometry by handing over a new one.
struct DrawItem {
  std::shared_ptr<const MeshData> mesh;
  // Coarser stand-ins for `mesh` (its finest level), picked by the size on screen.
  std::shared_ptr<const MeshLevels> levels;
  // Whatever the item is drawn for, the same from frame to frame (its component):
  // the level it showed last frame is remembered by it. Null: none remembered.
  const void* owner = nullptr;
  int subMesh = -1;  // -1 draws every sub-mesh
  MaterialParams material;
  glm::mat4 model{1.0f};
  std::uint32_t layers = 1u;
  // Transparent items draw in ascending sortOrder, then back to front; equal ones
  // keep the order they were handed over in (interface quads rely on that).
  int sortOrder = 0;
  bool outline = false;
  glm::vec4 outlineColor{1.0f};
  float outlineWidth = 3.0f;  // pixels
};

// A polyline drawn as a ribbon that turns to face the camera.
struct LineItem {
  std::vector<glm::vec3> points;
  float width = 0.1f;
  std::vector<float> widths;  // per point; used when sized like `points`
  glm::vec4 color{1.0f};
  std::vector<glm::vec4> colors;  // per point; used when sized like `points`
  std::uint32_t layers = 1u;
  bool fog = true;
};

// Camera-facing particles; `sizes` and `colors` are per particle when sized like
// `positions`, otherwise `size` and `color` apply to all.
struct ParticleBatch {
  std::vector<glm::vec3> positions;
  std::vector<float> sizes;
  std::vector<glm::vec4> colors;
  float size = 0.1f;  // world units across
  glm::vec4 color{1.0f};
  std::shared_ptr<const ImageData> texture;  // none draws a soft round dot
  bool additive = false;
  std::uint32_t layers = 1u;
};

struct Environment {
  bool sky = true;
  glm::vec4 skyTop{0.25f, 0.45f, 0.85f, 1.0f};
  glm::vec4 skyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
  glm::vec4 skyBottom{0.35f, 0.35f, 0.38f, 1.0f};
  glm::vec4 skyTint{1.0f};
  float skyExponent = 1.0f;  // sharpens the gradient towards the horizon above 1

  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStart = 0.0f;  // distance along the camera's forward
  float fogEnd = 300.0f;

  glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels
  glm::vec3 lightColor{1.0f};
  float lightIntensity = 1.0f;
  glm::vec3 ambientColor{0.4f};
  float ambientIntensity = 1.0f;
};

struct RenderFrame {
  std::vector<CameraView> cameras;
  std::vector<DrawItem> items;
  std::vector<LineItem> lines;
  std::vector<ParticleBatch> particles;
  Environment environment;

  void clear() {
    cameras.clear();
    items.clear();
    lines.clear();
    particles.clear();
  }
};

}  // namespace eng
