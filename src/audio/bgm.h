#pragma once
// The music player on the game controller: one music source, a few named
// requests ("title", "ingame", "boss", "bossclr", "clear", "instantBgm").
// Each request waits a second of real time, fades out what has to make way
// and starts a randomly drawn clip of its kind.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace game {

class bgm final : public eng::Component {
public:
  bool bgmOn = true;
  float vol = 0.5f;
  eng::Ref<eng::AudioClip> title;
  std::vector<eng::Ref<eng::AudioClip>> ingame;
  std::vector<eng::Ref<eng::AudioClip>> boss;
  eng::Ref<eng::AudioClip> bossclear;
  std::vector<eng::Ref<eng::AudioClip>> clear;
  std::vector<eng::Ref<eng::AudioClip>> instantBgm;
  std::string playingTema;
  bool fstply = true;
  eng::Ref<eng::AudioClip> playedAcIngame;
  eng::Ref<eng::AudioSource> ados;

  void awake() override;

  // Starts a request; earlier requests keep running beside it.
  void play(std::string name);
  eng::Routine playAu(std::string name);
  // Fades the music out and stops it (only when a boss-clear clip is set).
  eng::Routine bgmPade();

  static void reflect(eng::TypeBuilder<bgm>& b);

private:
  eng::AudioSource* source();
  // Plays `clip` from the start at `vol`.
  void startTrack(eng::AudioClip* clip);
  // One step of a fade-out: lowers the volume by a tenth and returns the wait
  // before the next step, or stops the source and returns a negative number
  // once it is silent (or gone).
  double fadeTick(double stepSeconds);
  eng::AudioClip* drawIngame();
  eng::AudioClip* drawInstant();
};

}  // namespace game
