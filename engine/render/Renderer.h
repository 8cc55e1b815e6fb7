#pragma once
// Draws a RenderFrame with GL: per camera in depth order the clear, opaque meshes
// batched into instanced draws, the sky behind them, outlines, transparent meshes
// (sort order, then back to front), line ribbons, then particles. Meshes and
// particles wholly outside a camera's view are left out before anything is sent,
// and meshes with levels of detail are drawn at the level their size on screen
// needs. A window's frames are drawn straight into its back buffer, so they can be
// captured only until they are presented; offscreen frames are drawn into a target
// of the renderer's own and stay capturable. Meshes and images are uploaded on first use
// and released once their last shared_ptr is gone; treat meshes as immutable, and
// mark what is written into an image already drawn (ImageData::markChanged).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderFrame.h"

namespace eng {

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int instances = 0;       // mesh instances and particles drawn
  int triangles = 0;       // sent to GL, over every instance
  int bufferUploads = 0;   // glBufferData and glBufferSubData calls
  int shaderSwitches = 0;  // glUseProgram calls that changed the program
  int culled = 0;          // mesh draws and particles left out of a camera's pass, outside its view
  int textureUploads = 0;  // textures made, or brought up to date with their edited picture
  int textures = 0;        // textures held for pictures once the frame's are uploaded
};

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first
};

class Renderer {
public:
  // Null (with `error`) when the context has no GL or a shader does not build;
  // mesh programs are built when first drawn with, and one that does not build
  // is logged once and its draws left out.
  // The context must stay current and outlive the renderer.
  static std::unique_ptr<Renderer> create(RenderContext& context, std::string* error = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // beginFrame sizes the target to the drawable and binds it; other layers (the
  // interface) may draw into it between drawScene and endFrame. present() on the
  // context shows the frame.
  void beginFrame();
  void drawScene(const RenderFrame& frame);
  void endFrame();
  void render(const RenderFrame& frame);
  // Blocks until GL has executed everything issued, so timings include the drawing.
  void finish() const;

  // The last finished frame (call outside beginFrame..endFrame), at the size it
  // was drawn; empty before the first one, and for a window once it was presented.
  RgbImage captureRgb() const;
  // False (logged) when nothing was drawn yet or the file cannot be written.
  bool captureFramePng(const std::filesystem::path& path) const;

  // Counts for the frame since the last beginFrame.
  const RenderStats& stats() const;
  glm::ivec2 frameSize() const;

private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
