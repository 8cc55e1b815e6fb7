// What a frame sends to GL: meshes and particles outside the view left out, the
// level of detail picked by size on screen and held across frames, and the frame
// counters (triangles, buffer uploads, program switches) counting real calls.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenGl.h"
#include "engine/render/Frustum.h"
#include "engine/render/PrimitiveLevels.h"
#include "engine/render/Primitives.h"

namespace {

using eng::DrawItem;
using eng::RenderFrame;

const glm::vec4 kRed{1, 0, 0, 1};

DrawItem unlitAt(std::shared_ptr<const eng::MeshData> mesh, glm::vec3 position, glm::vec4 color = kRed) {
  DrawItem d;
  d.mesh = std::move(mesh);
  d.model = glm::translate(glm::mat4(1), position);
  d.material.color = color;
  d.material.lit = false;
  d.material.fog = false;
  return d;
}

class FrameCostTest : public render_test::OffscreenGl {
protected:
  // From the origin along +z, 60 degrees high, over a black background.
  static RenderFrame frameFromOrigin() {
    RenderFrame f;
    eng::CameraView c;
    c.clear = eng::ClearMode::Color;
    c.backgroundColor = {0, 0, 0, 1};
    f.cameras.push_back(c);
    return f;
  }
  static glm::vec2 drawable() { return glm::vec2(context().drawableSize()); }
  // Half the view's height at `depth` with the 60-degree camera.
  static float halfHeightAt(float depth) { return depth * std::tan(glm::radians(30.0f)); }
  const std::shared_ptr<const eng::MeshData> box = std::make_shared<const eng::MeshData>(eng::primitives::box());
};

TEST_F(FrameCostTest, MeshesOutsideTheViewAreLeftOutAndThoseAcrossAnEdgeDrawn) {
  RenderFrame f = frameFromOrigin();
  const float halfWidth = halfHeightAt(10) * drawable().x / drawable().y;
  f.items.push_back(unlitAt(box, {0, 0, 10}));
  f.items.push_back(unlitAt(box, {0, 0, -10}));
  f.items.push_back(unlitAt(box, {halfWidth + 5, 0, 10}));
  f.items.push_back(unlitAt(box, {0, 0, 2000}));
  // Its centre past the right edge, its left face 0.2 inside it.
  f.items.push_back(unlitAt(box, {halfWidth + 0.3f, 0, 10}, {0, 1, 0, 1}));
  renderer().render(f);
  EXPECT_EQ(renderer().stats().culled, 3);
  EXPECT_EQ(renderer().stats().instances, 2);
  EXPECT_EQ(renderer().stats().triangles, 2 * 12);

  const eng::RgbImage img = renderer().captureRgb();
  const std::size_t rightEdge = (static_cast<std::size_t>(img.height / 2) * img.width + img.width - 1) * 3;
  EXPECT_EQ(img.rgb[rightEdge + 1], 255) << "the box across the edge is drawn";
  const std::size_t centre = (static_cast<std::size_t>(img.height / 2) * img.width + img.width / 2) * 3;
  EXPECT_EQ(img.rgb[centre], 255) << "the box in view is drawn";
}

TEST_F(FrameCostTest, ParticlesOutsideTheViewAreNotSent) {
  RenderFrame f = frameFromOrigin();
  eng::ParticleBatch b;
  b.positions = {{0, 0, 5}, {1, 1, 6}, {0, 0, -5}, {100, 0, 5}, {-1, 0, 8}, {0, -100, 5}};
  b.size = 0.5f;
  f.particles.push_back(b);
  renderer().render(f);
  EXPECT_EQ(renderer().stats().instances, 3);
  EXPECT_EQ(renderer().stats().culled, 3);
  EXPECT_EQ(renderer().stats().triangles, 3 * 2);
  EXPECT_EQ(renderer().stats().drawCalls, 1);

  // A batch wholly out of view sends nothing.
  f.particles[0].positions = {{0, 0, -5}};
  renderer().render(f);
  EXPECT_EQ(renderer().stats().drawCalls, 0);
  EXPECT_EQ(renderer().stats().bufferUploads, 0);
}

class LevelOfDetailTest : public FrameCostTest {
protected:
  const std::shared_ptr<const eng::MeshLevels> capsule =
      std::make_shared<const eng::MeshLevels>(eng::primitives::capsuleLevels());

  int trianglesOf(std::size_t level) const { return static_cast<int>(capsule->levels[level].mesh->indices.size() / 3); }

  // The depth at which the capsule's bounding sphere spans `pixels` in radius.
  float depthFor(float pixels) const {
    const float radius = eng::boundingSphere(eng::meshBounds(*capsule->levels[0].mesh)).radius;
    return radius * drawable().y * 0.5f / (pixels * std::tan(glm::radians(30.0f)));
  }

  // Draws the capsule `pixels` in size; what it drew is the level shown.
  int drawnTriangles(float pixels, const void* owner) {
    RenderFrame f = frameFromOrigin();
    DrawItem d = unlitAt(capsule->levels[0].mesh, {0, 0, depthFor(pixels)});
    d.levels = capsule;
    d.owner = owner;
    f.items.push_back(d);
    renderer().render(f);
    return renderer().stats().triangles;
  }
};

TEST_F(LevelOfDetailTest, SizeOnScreenPicksTheLevel) {
  const auto& l = capsule->levels;
  EXPECT_EQ(drawnTriangles(l[1].maxPixelRadius * 1.5f, nullptr), trianglesOf(0));
  EXPECT_EQ(drawnTriangles(l[1].maxPixelRadius * 0.95f, nullptr), trianglesOf(1));
  EXPECT_EQ(drawnTriangles(l[2].maxPixelRadius * 0.95f, nullptr), trianglesOf(2));
  EXPECT_EQ(drawnTriangles(l.back().maxPixelRadius * 0.5f, nullptr), trianglesOf(l.size() - 1));
  // The camera inside the bounds: the finest.
  EXPECT_EQ(drawnTriangles(1e9f, nullptr), trianglesOf(0));
}

TEST_F(LevelOfDetailTest, AnOwnerKeepsItsLevelUntilPastTheMargin) {
  const float limit = capsule->levels[1].maxPixelRadius;
  const int owner = 0;
  EXPECT_EQ(drawnTriangles(limit * 1.2f, &owner), trianglesOf(0));
  // Just under the limit it holds the finer level; without an owner it would not.
  EXPECT_EQ(drawnTriangles(limit * 0.9f, &owner), trianglesOf(0));
  EXPECT_EQ(drawnTriangles(limit * 0.9f, nullptr), trianglesOf(1));
  EXPECT_EQ(drawnTriangles(limit * 0.7f, &owner), trianglesOf(1));
  // Back up inside the margin it stays coarse, and past the limit turns fine at once.
  EXPECT_EQ(drawnTriangles(limit * 0.9f, &owner), trianglesOf(1));
  EXPECT_EQ(drawnTriangles(limit * 1.05f, &owner), trianglesOf(0));
}

TEST_F(LevelOfDetailTest, AnOwnerNotDrawnForAFrameStartsAfresh) {
  const float limit = capsule->levels[1].maxPixelRadius;
  const int owner = 0;
  EXPECT_EQ(drawnTriangles(limit * 1.2f, &owner), trianglesOf(0));
  renderer().render(frameFromOrigin());
  EXPECT_EQ(drawnTriangles(limit * 0.9f, &owner), trianglesOf(1));
}

TEST_F(FrameCostTest, StaticMeshesUploadOnceAndInstancesOncePerPass) {
  RenderFrame f = frameFromOrigin();
  const auto fresh = std::make_shared<const eng::MeshData>(eng::primitives::box());
  for (int i = 0; i < 20; ++i) f.items.push_back(unlitAt(fresh, {static_cast<float>(i % 5) - 2, 0, 10}));
  renderer().render(f);
  // Its vertices and indices, then the frame's instances.
  EXPECT_EQ(renderer().stats().bufferUploads, 3);
  renderer().render(f);
  EXPECT_EQ(renderer().stats().bufferUploads, 1);

  f.items[0].material.transparent = true;
  renderer().render(f);
  EXPECT_EQ(renderer().stats().bufferUploads, 2) << "opaque and transparent passes each stream theirs";
}

TEST_F(FrameCostTest, ProgramsAreBoundOncePerPassAndCountedEveryFrame) {
  RenderFrame f = frameFromOrigin();
  f.cameras[0].clear = eng::ClearMode::Sky;
  // Lit and unlit draws handed over interleaved, with textures on some of each.
  auto texture = std::make_shared<eng::ImageData>();
  texture->width = texture->height = 1;
  texture->rgba = {255, 255, 255, 255};
  for (int i = 0; i < 12; ++i) {
    DrawItem d = unlitAt(box, {static_cast<float>(i % 6) - 3, static_cast<float>(i / 6), 10});
    d.material.lit = i % 2 == 0;
    if (i % 3 == 0) d.material.texture = texture;
    f.items.push_back(d);
  }
  for (int frame = 0; frame < 2; ++frame) {
    renderer().render(f);
    // Lit and unlit, each with and without a texture, then the sky's.
    EXPECT_EQ(renderer().stats().shaderSwitches, 5) << "frame " << frame;
    EXPECT_EQ(renderer().stats().triangles, 12 * 12 + 1) << "frame " << frame;
  }
}

}  // namespace
