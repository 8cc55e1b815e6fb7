#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/platform/FrameStats.h"
#include "engine/render/Renderer.h"

namespace {

eng::FrameTimings timings(double update, double physics, double render) {
  eng::FrameTimings t;
  t.updateMs = update;
  t.physicsMs = physics;
  t.renderMs = render;
  // Input, end-of-frame routines and destroys take the rest of the frame.
  t.frameMs = update + physics + render + 0.5;
  return t;
}

eng::RenderStats counts(int drawCalls, int instances) {
  eng::RenderStats s;
  s.drawCalls = drawCalls;
  s.instances = instances;
  s.triangles = instances * 12;
  s.bufferUploads = drawCalls + 1;
  s.shaderSwitches = drawCalls / 3;
  return s;
}

TEST(FrameStats, OneLineNamesWallTimePerPhaseCpuTimeAndTheCountsOfDrawnFrames) {
  eng::FrameStats stats;
  // 100 frames: update 1 ms, physics 2 ms, render 4 ms, one slow frame at the end.
  for (int i = 0; i < 99; ++i) stats.frameDone(timings(1, 2, 4), 10);
  stats.frameDone(timings(1, 2, 90), 50);
  // Only three of them drawn.
  stats.frameDrawn(counts(12, 40));
  stats.frameDrawn(counts(12, 41));
  stats.frameDrawn(counts(30, 300));

  const std::string line = stats.json();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const nlohmann::json j = nlohmann::json::parse(line);
  EXPECT_EQ(j["frames"], 100);
  EXPECT_EQ(j["drawn_frames"], 3);
  struct Phase {
    const char* key;
    double p50, max, mean;
  };
  for (const Phase& p : {Phase{"update_wall_ms", 1, 1, 1}, Phase{"physics_wall_ms", 2, 2, 2},
                         Phase{"render_wall_ms", 4, 90, 4.86}, Phase{"cpu_ms", 10, 50, 10.4},
                         Phase{"frame_wall_ms", 7.5, 93.5, 8.36}}) {
    SCOPED_TRACE(p.key);
    const nlohmann::json& b = j.at(p.key);
    // Quantiles come from a histogram: within half a percent.
    EXPECT_NEAR(b.at("p50").get<double>(), p.p50, p.p50 * 0.005);
    EXPECT_NEAR(b.at("max").get<double>(), p.max, 1e-4);
    EXPECT_NEAR(b.at("mean").get<double>(), p.mean, 1e-4);
    EXPECT_TRUE(b.contains("p99"));
  }
  // Counters are whole numbers per drawn frame.
  EXPECT_EQ(j["objects"], (nlohmann::json{{"p50", 0}, {"max", 0}}));
  EXPECT_EQ(j["drawCalls"], (nlohmann::json{{"p50", 12}, {"max", 30}}));
  EXPECT_EQ(j["instances"], (nlohmann::json{{"p50", 41}, {"max", 300}}));
  EXPECT_EQ(j["bufferUploads"], (nlohmann::json{{"p50", 13}, {"max", 31}}));
  EXPECT_EQ(j["shaderSwitches"], (nlohmann::json{{"p50", 4}, {"max", 10}}));
  // Large counts read back within half a percent.
  EXPECT_NEAR(j["triangles"]["p50"].get<double>(), 492, 492 * 0.005);
  EXPECT_EQ(j["triangles"]["max"], 3600);
}

// A course that frees what falls behind keeps the peak near the middle.
TEST(FrameStats, LiveObjectsGiveTheirMedianAndPeak) {
  eng::FrameStats stats;
  for (int i = 0; i < 60; ++i) stats.objectsLive(400 + (i % 3));
  stats.objectsLive(2500);
  const nlohmann::json j = nlohmann::json::parse(stats.json());
  EXPECT_NEAR(j["objects"]["p50"].get<double>(), 401, 2);
  EXPECT_EQ(j["objects"]["max"], 2500);
}

TEST(FrameStats, ARunWithoutFramesStillPrintsEveryKey) {
  const nlohmann::json j = nlohmann::json::parse(eng::FrameStats().json());
  EXPECT_EQ(j["frames"], 0);
  EXPECT_EQ(j["drawn_frames"], 0);
  for (const char* key : {"update_wall_ms", "physics_wall_ms", "render_wall_ms", "cpu_ms", "frame_wall_ms"})
    EXPECT_EQ(j.at(key).at("p50"), 0) << key;
  for (const char* key : {"drawCalls", "instances", "triangles", "bufferUploads", "shaderSwitches", "objects"})
    EXPECT_EQ(j.at(key).at("max"), 0) << key;
}

}  // namespace
