// What reaches an actual output: the mix SDL's disk output writes to a file,
// and a process where no output opens at all. Both run in a child
// process (see ChildProcess.h); the child's work starts from a static
// initialiser, before the test framework, when GLINTRUN_AUDIO_CHILD is set.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/ChildProcess.h"
#include "tests/engine/audio/WavFile.h"

namespace audiotest {
namespace {

namespace fs = std::filesystem;

constexpr float kToneLevel = 0.25f;
// Frames the backend must write after the last change before a case ends;
// the levels are read from the last kWindow of them.
constexpr size_t kSettleFrames = 8192;
constexpr size_t kWindow = 2048;
constexpr int kDeadlineMs = 10000;

// A square tone on one source; the mixer is set once the source plays.
struct MixCase {
  const char* name;
  float master;
  const char* parameter;
  float decibels;
  const char* group;
  float volume;
  float expectedGain;
};

const MixCase kMixCases[] = {
    {"Unity", 0, "soundVol", 0, "Sound", 1, 1.0f},
    {"MasterSilent", -80, "soundVol", 0, "Sound", 1, 0.0f},
    {"GroupSilent", 0, "musicVol", -80, "Music", 1, 0.0f},
    {"OtherGroupSilentLeavesThisOne", 0, "musicVol", -80, "Sound", 1, 1.0f},
    {"ChainMultiplies", -6, "soundVol", -6, "Sound", 1, 0.251189f},
    {"VolumeScales", 0, "musicVol", 0, "Music", 0.5f, 0.5f},
};

fs::path caseFile(const fs::path& dir, size_t i) { return dir / ("case" + std::to_string(i) + ".raw"); }

// Waits, without sleeping, for the output to grow `file` to `bytes`.
bool waitForSize(const fs::path& file, uintmax_t bytes) {
  const int fd = inotify_init1(IN_CLOEXEC);
  if (fd < 0) return false;
  inotify_add_watch(fd, file.c_str(), IN_MODIFY);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
  bool ok = false;
  for (;;) {
    std::error_code ec;
    if (fs::file_size(file, ec) >= bytes && !ec) {
      ok = true;
      break;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) > 0) {
      char events[4096];
      if (read(fd, events, sizeof events) < 0) break;
    }
  }
  close(fd);
  return ok;
}

int renderMixCases(const fs::path& dir) {
  eng::registerAudioTypes();
  const fs::path out = dir / "out.raw";
  auto tone = squareWave(1.0f, kToneLevel);
  for (size_t i = 0; i < std::size(kMixCases); ++i) {
    const MixCase& c = kMixCases[i];
    eng::Scene scene("wave");
    eng::Scene::setActive(&scene);
    eng::AudioMixer::main().reset();
    auto* s = scene.createObject("speaker")->addComponent<eng::AudioSource>();
    s->clip = tone.get();
    s->loop = true;
    s->outputGroup = c.group;
    s->volume = c.volume;
    s->play();
    if (!eng::audio::AudioDevice::instance().isOpen()) return kChildNoOutput;
    // Changes made while the source plays must reach it too.
    eng::AudioMixer::main().setFloat("master", c.master);
    eng::AudioMixer::main().setFloat(c.parameter, c.decibels);
    std::error_code ec;
    const uintmax_t start = fs::file_size(out, ec);
    if (ec || !waitForSize(out, start + kSettleFrames * 2 * sizeof(float))) {
      std::fprintf(stderr, "disk output did not grow for case %s\n", c.name);
      return 1;
    }
    eng::shutdownAudio();
    eng::Scene::setActive(nullptr);
    fs::rename(out, caseFile(dir, i), ec);
    if (ec) return 1;
  }
  return 0;
}

// Without an output a source still plays and ends on the frame clock, and
// the missing device is reported once.
int runWithoutOutput() {
  eng::log::LogCapture capture;
  eng::registerAudioTypes();
  eng::Scene scene("silent");
  eng::Scene::setActive(&scene);
  auto clip = squareWave(0.5f, kToneLevel);
  auto* s = scene.createObject("speaker")->addComponent<eng::AudioSource>();
  s->clip = clip.get();
  for (int round = 0; round < 2; ++round) {
    s->play();
    s->playOneShot(clip.get(), 1.0f);
    if (!s->isPlaying() || eng::audio::AudioSystem::instance().voices().busyCount() != 1) return 2;
    for (int f = 0; f < 6; ++f) eng::FrameLoop::instance().runFrame(0.1f);
    if (s->isPlaying() || eng::audio::AudioSystem::instance().voices().busyCount() != 0) return 3;
  }
  int reports = 0;
  for (const auto& l : capture.lines()) reports += l.find("runs silent") != std::string::npos;
  eng::Scene::setActive(nullptr);
  return reports == 1 ? 0 : 4;
}

int runChildRole() {
  const char* role = std::getenv("GLINTRUN_AUDIO_CHILD");
  if (!role) return 0;
  const std::string r = role;
  int rc = 1;
  if (r == "disk") rc = renderMixCases(std::getenv("GLINTRUN_AUDIO_DIR"));
  if (r == "silent") rc = runWithoutOutput();
  std::fflush(nullptr);
  std::_Exit(rc);
}

[[maybe_unused]] const int kChildRole = runChildRole();

fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("glintrun-audio-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(OutputTest, MixerDecibelsReachTheDiskOutput) {
  const fs::path dir = freshDir("disk");
  const int rc = runChild({{"GLINTRUN_AUDIO_CHILD", "disk"},
                           {"GLINTRUN_AUDIO_DIR", dir.string()},
                           {"SDL_AUDIODRIVER", "disk"},
                           {"SDL_DISKAUDIOFILE", (dir / "out.raw").string()}});
  // SDL always has its disk output, so not opening it is a failure, not a skip.
  ASSERT_NE(rc, kChildNoOutput) << "SDL's disk output did not open";
  ASSERT_EQ(rc, 0);
  for (size_t i = 0; i < std::size(kMixCases); ++i) {
    const MixCase& c = kMixCases[i];
    SCOPED_TRACE(c.name);
    const std::vector<float> out = readStereoFloats(caseFile(dir, i));
    ASSERT_GE(out.size(), 2 * kSettleFrames);
    // A mono clip off the map plays the same on both sides.
    float peak[2] = {0, 0};
    for (size_t k = out.size() - 2 * kWindow; k < out.size(); ++k) peak[k % 2] = std::max(peak[k % 2], std::fabs(out[k]));
    const float expected = kToneLevel * c.expectedGain;
    for (float p : peak) EXPECT_NEAR(p, expected, expected * 2e-3f + 1e-6f);
  }
  fs::remove_all(dir);
}

TEST(OutputTest, WithoutAnyOutputTheGameRunsSilentAndSaysSoOnce) {
  EXPECT_EQ(runChild({{"GLINTRUN_AUDIO_CHILD", "silent"}, {"SDL_AUDIODRIVER", "no_such_driver"}}), 0);
}

}  // namespace
}  // namespace audiotest
