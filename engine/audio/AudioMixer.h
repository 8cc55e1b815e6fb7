#pragma once
// The game's mixer: groups Master -> Music and Master -> Sound, each with an
// exposed volume in decibels ("master", "musicVol", "soundVol"). A source's
// gain is its volume times the gains down its group's chain; -80 dB is
// silence and 0 dB leaves the sound as it is.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioMixer {
public:
  static constexpr float kSilenceDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  static AudioMixer& main();

  // Clamped to [-80, 20] dB. False (logged once) for an unknown parameter or
  // a value that is not a number. Sources take the new gain at once.
  bool setFloat(std::string_view parameter, float decibels);
  bool getFloat(std::string_view parameter, float& decibels) const;
  // Every parameter back to 0 dB.
  void reset();
  // The exposed parameters' names, Master's first.
  std::vector<std::string> parameters() const;

  // Linear gain of `group` times its parents'; an unknown group plays as Master.
  float groupGain(std::string_view group) const;

  // 10^(dB/20), and exactly 0 at -80 dB and below.
  static float decibelsToGain(float decibels);

private:
  AudioMixer();
  struct Group {
    std::string name;
    std::string parameter;
    int parent;  // -1 for Master
    float decibels = 0;
  };
  int groupIndex(std::string_view name) const;

  std::vector<Group> groups_;
};

}  // namespace eng
