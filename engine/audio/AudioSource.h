#pragma once
// A sound player on an object: one clip that plays, loops and stops, plus
// fire-and-forget one-shots on the shared voice pool. Playback runs on real
// time, whatever the time scale. isPlaying() follows the engine's frame clock,
// so it reads the same in every run whatever the output device does.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace eng {

namespace audio {
class AudioSystem;
class VoicePool;
struct VoiceSettings;
}

class AudioSource final : public Component {
public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;

  Ref<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;
  bool loop = false;
  // Starts the clip whenever the source becomes enabled.
  bool playOnAwake = true;
  bool mute = false;
  std::string outputGroup = "Master";  // "Master", "Music" or "Sound"
  // Heard from the object's position; otherwise at the listener.
  bool spatial = false;
  // Name of the clip of the latest one-shot, so scripts can tell which sound
  // an action made.
  std::string lastOneShot;

  ~AudioSource() override;

  // From the start. Ignored (logged once) while disabled or without a clip.
  void play();
  // Also ends this source's one-shots.
  void stop();
  // `clip` once at volume × volumeScale, over what this source is playing.
  void playOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
  bool isPlaying() const { return playing_; }
  std::string clipName() const;

  // The gain and pitch the output gets: volume, mute and the mixer applied.
  float effectiveGain() const;
  float effectivePitch() const;

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<AudioSource>& b);

private:
  friend class audio::AudioSystem;
  friend class audio::VoicePool;
  // Moves the playhead by `seconds` of real time and sends the settings.
  void step(double seconds);
  void sync();
  // How this source's voices sound now.
  audio::VoiceSettings voiceSettings() const;
  // The output's voice for the clip, made on first need; 0 while silent.
  unsigned voice();
  bool hasVoice() const;
  void releaseVoice();
  void releaseBuffer(unsigned buffer);

  unsigned voice_ = 0;
  uint32_t voiceGeneration_ = 0;
  bool playing_ = false;
  double playhead_ = 0;
  Ref<AudioClip> playingClip_;
};

}  // namespace eng
