/*
 * Turns a RenderFrame into GL draws. beginFrame() resets counters and GL state, drawScene()
 * resolves the items once and then draws the cameras in ascending depth, and endFrame() makes the
 * image available for capture. For each camera the items are filtered by layer and frustum, given
 * a mesh level and sorted into lists that the passes draw in a fixed order. Impl keeps the GPU
 * caches, the passes and the working lists that these steps share.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include <glad/gl.h>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/FrameTarget.h"
#include "engine/render/internal/GlCalls.h"
#include "engine/render/internal/GpuCache.h"
#include "engine/render/internal/LinePass.h"
#include "engine/render/internal/MeshPass.h"
#include "engine/render/internal/OutlinePass.h"
#include "engine/render/internal/ParticlePass.h"
#include "engine/render/internal/SkyPass.h"

namespace eng {
namespace {

// A draw item with its GPU resources and per-frame matrices worked out once,
// however many cameras see it.
struct ResolvedItem {
  // Points into the RenderFrame, so it is good only during the drawScene() call that resolved it.
  const DrawItem* item = nullptr;
  const GpuMesh* mesh = nullptr;  // the finest level
  const Texture* texture = nullptr;
  BoundingSphere bounds;  // world
  detail::MeshInstance instance;
  bool mirrored = false;
};

// The level an item showed through one camera, and the frame it last did.
struct ShownLevel {
  int level = 0;
  std::uint64_t frame = 0;
};

// The camera is its index in RenderFrame::cameras, not its place in the draw order. One owner can
// show a different level through each camera.
struct ShownKey {
  const void* owner;
  std::size_t camera;
  bool operator==(const ShownKey&) const = default;
};

struct ShownKeyHash {
  std::size_t operator()(const ShownKey& k) const {
    // Camera 0 leaves the owner's hash unchanged; multiplying spreads the small index over many
    // bits before the two are mixed.
    return std::hash<const void*>()(k.owner) ^ (k.camera * 0x9e3779b97f4a7c15ull);
  }
};

}  // namespace

struct Renderer::Impl {
  explicit Impl(RenderContext& ctx) : context(ctx), target(ctx.backend() != RenderBackend::Window) {}

  void resolve(const RenderFrame& frame);
  void drawCamera(const RenderFrame& frame, std::size_t cameraIndex);
  // The mesh `r` is drawn with through this camera: its finest, or the level its
  // size on screen needs.
  const GpuMesh* meshFor(const ResolvedItem& r, const detail::CameraPass& cam, std::size_t cameraIndex);
  void syncCallCounts();
  // The GPU copy of a picture, made or brought up to date with its edits.
  const Texture* textureFor(const std::shared_ptr<const ImageData>& image);

  RenderContext& context;
  detail::FrameTarget target;
  detail::MeshPass meshes;
  detail::OutlinePass outlines;
  detail::SkyPass sky;
  detail::ParticlePass particles;
  detail::LinePass lines;
  detail::GpuCache<MeshData, GpuMesh> meshCache{"mesh"};
  detail::GpuCache<ImageData, Texture> textureCache{"texture"};
  RenderStats stats;
  std::unordered_map<ShownKey, ShownLevel, ShownKeyHash> shownLevels;
  std::uint64_t frameNumber = 0;
  bool inFrame = false;
  bool drawn = false;
  std::uint64_t presentsAtLastFrame = 0;

  // Working lists kept between frames to reuse their memory. `resolved` is refilled by each
  // drawScene(), the others by each camera.
  std::vector<ResolvedItem> resolved;
  std::vector<detail::MeshDraw> opaque, transparent, outlined;
  std::vector<detail::ParticleDraw> particleDraws;
  std::vector<const LineItem*> lineDraws;
};

void Renderer::Impl::resolve(const RenderFrame& frame) {
  const auto uploadMesh = [](const MeshData& m, std::string* why) { return GpuMesh::upload(m, why); };
  resolved.clear();
  for (const DrawItem& item : frame.items) {
    const glm::mat3 m3(item.model);
    const float det = glm::determinant(m3);
    // Scaled to nothing: invisible, and its normals would not survive the inverse.
    if (std::abs(det) < 1e-12f || !std::isfinite(det)) continue;
    const GpuMesh* mesh = meshCache.get(item.mesh, uploadMesh);
    // An item whose mesh has no GPU copy is left out of this scene only; the next drawScene() asks
    // for it again.
    if (!mesh) continue;
    ResolvedItem r;
    r.item = &item;
    r.mesh = mesh;
    r.texture = textureFor(item.material.texture);
    r.bounds = transformed(mesh->bounds(), item.model);
    // A scale of (-1, 1, 1) has determinant -1 and turns clockwise triangles anticlockwise, so the
    // mesh pass has to know.
    r.mirrored = det < 0.0f;
    r.instance.model = item.model;
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a scale
    // of (2, 1, 1) multiplies normals by (0.5, 1, 1).
    r.instance.normal = glm::transpose(glm::inverse(m3));
    r.instance.color = item.material.color;
    r.instance.extra = glm::vec4(item.material.emission, item.material.specular);
    resolved.push_back(r);
  }
}

const GpuMesh* Renderer::Impl::meshFor(const ResolvedItem& r, const detail::CameraPass& cam,
                                       std::size_t cameraIndex) {
  const DrawItem& item = *r.item;
  if (!item.levels || item.levels->levels.size() < 2) return r.mesh;
  ShownLevel* shown = nullptr;
  // Stands for no remembered level, both for items without an owner and for a first showing.
  int previous = -1;
  if (item.owner) {
    auto [it, fresh] = shownLevels.try_emplace({item.owner, cameraIndex});
    // References into an unordered_map survive a rehash, and no entry is erased before the write
    // below.
    shown = &it->second;
    if (!fresh) previous = shown->level;
  }
  const int level = chooseMeshLevel(*item.levels, cam.pixelRadius(r.bounds), previous);
  if (shown) *shown = {level, frameNumber};
  const auto upload = [](const MeshData& m, std::string* why) { return GpuMesh::upload(m, why); };
  const GpuMesh* mesh = meshCache.get(item.levels->levels[static_cast<std::size_t>(level)].mesh, upload);
  // If the chosen level has no GPU copy, the finest one is used, which resolve() has already
  // obtained.
  return mesh ? mesh : r.mesh;
}

void Renderer::Impl::syncCallCounts() {
  // The GL counters run from beginFrame(), so they are copied rather than added and this can be
  // called repeatedly within a frame.
  stats.bufferUploads = detail::glCallCounts().bufferUploads;
  stats.shaderSwitches = detail::glCallCounts().programSwitches;
  stats.textures = static_cast<int>(textureCache.size());
}

const Texture* Renderer::Impl::textureFor(const std::shared_ptr<const ImageData>& image) {
  const auto upload = [this](const ImageData& i, std::string* why) {
    // Counted before the attempt, so a failed upload counts too. Refreshes count only when
    // update() reports a change.
    stats.textureUploads += 1;
    return Texture::fromImage(i, why);
  };
  const auto refresh = [this](const ImageData& i, Texture& t) { stats.textureUploads += t.update(i) ? 1 : 0; };
  return textureCache.get(image, upload, refresh);
}

void Renderer::Impl::drawCamera(const RenderFrame& frame, std::size_t cameraIndex) {
  const CameraView& camera = frame.cameras[cameraIndex];
  const glm::ivec4 rect = pixelRect(camera, target.size());
  detail::CameraPass cam;
  const glm::mat4 proj = projectionMatrixGl(camera, static_cast<float>(rect.z) / static_cast<float>(rect.w));
  cam.view = viewMatrixGl(camera);
  cam.viewProj = proj * cam.view;
  // Undoes the projection's scale. A 60 degree vertical view has proj[1][1] of about 1.732 and so
  // a slope of 0.577, the tangent of 30 degrees.
  cam.frustumSlope = {1.0f / proj[0][0], 1.0f / proj[1][1]};
  cam.position = camera.position;
  // Rotating by a quaternion that is not unit length would distort the axes below.
  const glm::quat q = glm::normalize(camera.rotation);
  cam.right = q * glm::vec3(1, 0, 0);
  cam.up = q * glm::vec3(0, 1, 0);
  cam.forward = q * glm::vec3(0, 0, 1);
  cam.orthographic = camera.projection == Projection::Orthographic;
  cam.viewportSize = glm::vec2(rect.z, rect.w);
  cam.frustum = Frustum(cam.viewProj);
  stats.cameras += 1;

  glViewport(rect.x, rect.y, rect.z, rect.w);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  // glClear ignores the viewport but obeys the scissor. Without it, a camera covering part of the
  // target would clear all of it.
  glEnable(GL_SCISSOR_TEST);
  const Environment& env = frame.environment;
  if (camera.clear == ClearMode::Color || (camera.clear == ClearMode::Sky && !env.sky)) {
    glClearColor(camera.backgroundColor.x, camera.backgroundColor.y, camera.backgroundColor.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear != ClearMode::Nothing) {
    // DepthOnly, or Sky with the sky on: colour is left alone here because the sky pass paints it
    // further down.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (camera.depthTest) {
    glEnable(GL_DEPTH_TEST);
  } else {
    // With the test off GL writes no depth either, so these items do not hide later ones.
    glDisable(GL_DEPTH_TEST);
  }

  opaque.clear();
  transparent.clear();
  outlined.clear();
  for (const ResolvedItem& r : resolved) {
    const DrawItem& item = *r.item;
    if ((item.layers & camera.cullingMask) == 0) continue;
    if (!cam.frustum.mayShow(r.bounds)) {
      // Counted per camera: an item outside two cameras adds 2.
      stats.culled += 1;
      continue;
    }
    // Asked after culling, so an item out of view uploads no level and does not renew its
    // remembered one.
    const GpuMesh* mesh = meshFor(r, cam, cameraIndex);
    const std::size_t count = mesh->subMeshCount();
    std::size_t first = 0, last = count;
    if (item.subMesh >= 0) {
      // Checked against the level in use, so coarser levels need the same sub-meshes as the
      // finest.
      if (static_cast<std::size_t>(item.subMesh) >= count) {
        log::errorOnce(fmt::format("submesh-{}", item.subMesh),
                       fmt::format("render: sub-mesh {} asked of a mesh with {}", item.subMesh, count));
        continue;
      }
      first = static_cast<std::size_t>(item.subMesh);
      last = first + 1;
    }
    const glm::vec3 origin(item.model[3]);
    for (std::size_t s = first; s < last; ++s) {
      detail::MeshDraw d;
      d.mesh = mesh;
      d.range = mesh->subMesh(s);
      d.texture = r.texture;
      d.lit = item.material.lit;
      d.fog = item.material.fog;
      d.doubleSided = item.material.doubleSided;
      d.mirrored = r.mirrored;
      d.sortOrder = item.sortOrder;
      // Distance along the view direction, not straight-line distance: from a camera at the origin
      // looking along +z, an item at (5, 0, 8) has depth 8. It is measured to the model's origin,
      // not the centre of its bounds.
      d.depth = glm::dot(origin - cam.position, cam.forward);
      d.instance = r.instance;
      (item.material.transparent ? transparent : opaque).push_back(d);
      // The lists hold copies, so recolouring `d` here does not touch the draw pushed above. For
      // outlines, extra.x carries the width in pixels instead of emission.
      if (item.outline && item.outlineColor.w > 0.0f) {
        d.instance.color = item.outlineColor;
        d.instance.extra = glm::vec4(item.outlineWidth, 0, 0, 0);
        outlined.push_back(d);
      }
    }
  }
  // Opaque meshes fill the depth buffer first. The sky must be down before the transparent meshes,
  // which blend with what is behind them; lines and particles come last.
  meshes.drawOpaque(opaque, cam, env, stats);
  if (camera.clear == ClearMode::Sky && env.sky) sky.draw(cam, env, stats);
  outlines.draw(outlined, cam, env, stats);
  meshes.drawTransparent(transparent, cam, env, stats);

  lineDraws.clear();
  for (const LineItem& l : frame.lines)
    if (l.layers & camera.cullingMask) lineDraws.push_back(&l);
  lines.draw(lineDraws, cam, env, stats);

  particleDraws.clear();
  for (const ParticleBatch& b : frame.particles)
    if ((b.layers & camera.cullingMask) && !b.positions.empty())
      particleDraws.push_back({&b, textureFor(b.texture)});
  particles.draw(particleDraws, cam, env, stats);
  // Left on, it would confine later clears and draws to this camera's rectangle.
  glDisable(GL_SCISSOR_TEST);
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(RenderContext& context, std::string* error) {
  std::string why;
  if (!context.hasGl()) why = fmt::format("the {} backend has no GL", backendName(context.backend()));
  // Impl holds the GL passes, so it is built only once the context is known to have GL.
  auto impl = why.empty() ? std::make_unique<Impl>(context) : nullptr;
  if (!impl) {
    log::error("render: no renderer: {}", why);
    if (error) *error = why;
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::beginFrame() {
  Impl& m = *impl_;
  m.meshCache.prune();
  m.textureCache.prune();
  m.stats = {};
  detail::resetGlCallCounts();
  // Levels last shown two frames ago or more are of items no longer drawn.
  m.frameNumber += 1;
  // At frame 10 an entry from frame 9 stays, since 9 + 1 < 10 is false, and one from frame 8 goes.
  std::erase_if(m.shownLevels, [&](const auto& kv) { return kv.second.frame + 1 < m.frameNumber; });
  m.target.bind(m.context.drawableSize());
  glEnable(GL_DEPTH_TEST);
  // Lets a fragment at exactly the depth already stored be drawn, so a later draw of the same
  // surface shows.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Meshes wind clockwise seen from the front; the z flip in the view keeps that on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  m.inFrame = true;
}

// May be called several times between beginFrame() and endFrame(), and opens the frame itself if
// that has not been done.
void Renderer::drawScene(const RenderFrame& frame) {
  Impl& m = *impl_;
  if (!m.inFrame) beginFrame();
  // Binds again at the size taken in beginFrame(), so a window resized in mid-frame does not
  // change the target.
  m.target.bind(m.target.size());
  m.resolve(frame);
  std::vector<std::size_t> order(frame.cameras.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indices because each camera's index also keys its remembered levels. Equal depths keep
  // their list order: depths 1, 0, 1 draw as 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return frame.cameras[a].depth < frame.cameras[b].depth; });
  for (std::size_t i : order) m.drawCamera(frame, i);
  // Undoes the last camera's viewport, so drawing that follows covers the whole target.
  glViewport(0, 0, m.target.size().x, m.target.size().y);
  m.syncCallCounts();
}

void Renderer::endFrame() {
  Impl& m = *impl_;
  if (!m.inFrame) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  m.inFrame = false;
  m.drawn = true;
  // captureRgb() compares this with the current count to tell whether the window has been
  // presented since.
  m.presentsAtLastFrame = m.context.presents();
  m.syncCallCounts();
}

void Renderer::render(const RenderFrame& frame) {
  beginFrame();
  drawScene(frame);
  endFrame();
}

// Blocks until the GPU has completed the commands issued so far.
void Renderer::finish() const { glFinish(); }

// Returns an empty image when there is nothing to read, so callers must check `rgb`.
RgbImage Renderer::captureRgb() const {
  if (!impl_->drawn) return {};
  // Once presented, a window's back buffer no longer has defined contents. A target with its own
  // buffers keeps its image and can be read later.
  if (!impl_->target.ownBuffers() && impl_->context.presents() != impl_->presentsAtLastFrame) {
    log::errorOnce("capture-after-present",
                   "render: a window's frame can be captured only before it is presented, at the end of its frame");
    return {};
  }
  const glm::ivec2 size = impl_->target.size();
  return {size.x, size.y, impl_->target.readRgb()};
}

bool Renderer::captureFramePng(const std::filesystem::path& path) const {
  const RgbImage image = captureRgb();
  std::string why = image.rgb.empty() ? "no frame has been drawn yet" : "";
  // An empty `why` means there is an image to write; a failed write puts its reason there for the
  // log.
  if (why.empty() && writePng(path, image.width, image.height, 3, image.rgb, &why)) return true;
  log::error("render: screenshot {} failed: {}", path.string(), why);
  return false;
}

const RenderStats& Renderer::stats() const { return impl_->stats; }

// The size taken at the last beginFrame(), which can differ from the context's current drawable
// size.
glm::ivec2 Renderer::frameSize() const { return impl_->target.size(); }

}  // namespace eng
