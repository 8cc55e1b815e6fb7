// Plays the game in window mode (SDL's offscreen video, no display needed)
// with SDL's disk output writing the mix to a file, then checks that the file
// holds the title music and, after the music is muted, a click. The same run
// headless must keep to the silent output and write nothing.
//   WaveOutputCheck GLINTRUN SCRIPT WORK_DIR
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/audio/WavFile.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// The rate the game asks for; the disk output takes it as asked.
constexpr int kRate = 48000;
constexpr size_t kWindow = kRate / 20;  // 50 ms
constexpr float kLoud = 0.01f;          // RMS of music playing at 0 dB
constexpr float kQuiet = 0.002f;
constexpr float kClickPeak = 0.05f;
constexpr size_t kMinMusicWindows = 30;  // 1.5 s
constexpr size_t kMinGapWindows = 6;     // 0.3 s of silence before the click
constexpr size_t kMaxClickWindows = 12;

int run(const std::string& exe, const std::vector<std::string>& args, const std::map<std::string, std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    if (!extra.count(kv.substr(0, kv.find('=')))) env.push_back(kv);
  }
  for (const auto& [k, v] : extra) env.push_back(k + "=" + v);
  std::vector<char*> envp, argv;
  for (auto& kv : env) envp.push_back(kv.data());
  envp.push_back(nullptr);
  std::vector<std::string> all = {exe};
  all.insert(all.end(), args.begin(), args.end());
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Level {
  float rms, peak;
};

// Of the stereo output heard as one channel.
std::vector<Level> levels(const std::vector<float>& stereo) {
  std::vector<Level> out;
  for (size_t at = 0; at + 2 * kWindow <= stereo.size(); at += 2 * kWindow) {
    double sum = 0;
    float peak = 0;
    for (size_t i = at; i < at + 2 * kWindow; i += 2) {
      const float s = 0.5f * (stereo[i] + stereo[i + 1]);
      sum += static_cast<double>(s) * s;
      peak = std::max(peak, std::fabs(s));
    }
    out.push_back({static_cast<float>(std::sqrt(sum / kWindow)), peak});
  }
  return out;
}

int fail(const char* what) {
  std::fprintf(stderr, "wave output check: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: WaveOutputCheck GLINTRUN SCRIPT WORK_DIR");
  const fs::path dir = argv[3];
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path raw = dir / "out.raw";
  const std::map<std::string, std::string> env = {
      {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", raw.string()}, {"SDL_VIDEODRIVER", "offscreen"}};
  if (run(argv[1], {"--headless", "--data", (dir / "headless").string(), "--script", argv[2]}, env) != 0)
    return fail("the headless game did not finish its script");
  if (fs::exists(raw)) return fail("the headless game opened a sound output");
  const int code = run(argv[1], {"--data", (dir / "data").string(), "--script", argv[2]}, env);
  if (code != 0) {
    std::fprintf(stderr, "wave output check: the game exited with %d\n", code);
    return 1;
  }
  if (!fs::exists(raw)) return fail("no sound output was written");
  const std::vector<Level> w = levels(audiotest::readStereoFloats(raw));

  // First the title music: enough loud windows, however its phrases breathe.
  size_t i = 0, loud = 0;
  for (; i < w.size() && loud < kMinMusicWindows; ++i)
    if (w[i].rms > kLoud) ++loud;
  if (loud < kMinMusicWindows) return fail("no stretch of music");
  std::printf("music: %.2f s heard by %.2f s\n", loud * 0.05, i * 0.05);

  // Then silence once the music group is muted: a run of quiet windows.
  size_t gap = 0;
  for (; i < w.size() && gap < kMinGapWindows; ++i) gap = w[i].rms < kQuiet ? gap + 1 : 0;
  if (gap < kMinGapWindows) return fail("the muted music was still heard");
  while (i < w.size() && w[i].rms < kQuiet) ++i, ++gap;
  if (i >= w.size()) return fail("no click after the music was muted");

  // Then one short click alone, and nothing loud after it.
  size_t click = 0;
  float peak = 0;
  for (; i < w.size() && w[i].rms >= kQuiet; ++i, ++click) peak = std::max(peak, w[i].peak);
  std::printf("click: %.2f s at %.2f s after %.2f s of silence\n", click * 0.05, (i - click) * 0.05, gap * 0.05);
  if (peak < kClickPeak) return fail("what broke the silence was not a click");
  if (click > kMaxClickWindows) return fail("the click does not end: the music came back");
  if (std::any_of(w.begin() + static_cast<std::ptrdiff_t>(i), w.end(), [](const Level& l) { return l.rms > kLoud; }))
    return fail("the music came back after the click");
  return 0;
}
