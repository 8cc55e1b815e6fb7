/*
 * Runs music requests as routines that share one audio source. play() starts playAu(), which
 * waits, checks whether the request may go ahead, fades out through fadeTick() where needed and
 * hands a clip to startTrack(). playingTema and fstply carry state between requests, so what one
 * request does depends on those before it. As several can run at once, the source is looked up
 * again after waits.
 */
#include "src/audio/bgm.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {
namespace {
constexpr float kFadeStep = 0.1f;
constexpr float kSilentVolume = 1e-4f;
constexpr double kRequestDelay = 1.0;
constexpr double kQuickFade = 0.1;
constexpr double kSlowFade = 0.2;

// Compares asset names, so two references to clips of the same name match; null matches nothing.
bool sameName(const eng::AudioClip* a, const eng::AudioClip* b) { return a && b && a->assetName() == b->assetName(); }

// Needs a count above zero; the callers check for an empty list first.
size_t drawIndex(size_t count) {
  return static_cast<size_t>(eng::Random::global().rangeExclusive(0, static_cast<int>(count)));
}

// Draws again from `clips` while `unwanted` says so of the drawn clip; when
// every clip is unwanted the first draw stands, so a list of one never spins.
template <class Unwanted>
eng::AudioClip* redrawWhile(const std::vector<eng::Ref<eng::AudioClip>>& clips, eng::AudioClip* drawn,
                            Unwanted unwanted) {
  const bool avoidable = std::any_of(clips.begin(), clips.end(), [&](const auto& c) { return !unwanted(c.get()); });
  while (avoidable && unwanted(drawn)) drawn = clips[drawIndex(clips.size())].get();
  return drawn;
}
}  // namespace

void bgm::awake() { ados = getComponent<eng::AudioSource>(); }

eng::AudioSource* bgm::source() { return ados.get(); }

void bgm::play(std::string name) {
  if (!bgmOn) return;
  // The routine takes the name by value, so its own copy outlives this call and lasts through the
  // waits.
  startRoutine("playAu", playAu(std::move(name)));
}

void bgm::startTrack(eng::AudioClip* clip) {
  eng::AudioSource* s = source();
  if (!s || !clip) return;
  s->clip = clip;
  // A fade leaves the volume at 0, so it has to be set again for every track.
  s->volume = vol;
  s->play();
}

double bgm::fadeTick(double stepSeconds) {
  eng::AudioSource* s = source();
  if (s && s->volume > 0) {
    // Tenths taken off 0.5 leave float dust; it counts as silence.
    const float lowered = s->volume - kFadeStep;
    // From 0.5 the calls give 0.4, 0.3, 0.2, 0.1 and 0, each returning the wait; the sixth call
    // stops the source and returns -1. A quick fade thus takes about 0.5 seconds and a slow one
    // about 1.
    s->volume = lowered > kSilentVolume ? lowered : 0.0f;
    return stepSeconds;
  }
  if (s) s->stop();
  return -1;
}

eng::AudioClip* bgm::drawIngame() {
  eng::AudioSource* s = source();
  eng::AudioClip* drawn = ingame[drawIndex(ingame.size())].get();
  if (!s || !sameName(s->clip.get(), drawn)) return drawn;
  // A redraw happens only if the draw has the name of the clip the source holds. With clips A and
  // B, A held and last played in-game, drawing A leads to B.
  return redrawWhile(ingame, drawn, [this](const eng::AudioClip* c) { return c == playedAcIngame.get(); });
}

eng::AudioClip* bgm::drawInstant() {
  eng::AudioSource* s = source();
  const eng::AudioClip* holding = s ? s->clip.get() : nullptr;
  eng::AudioClip* drawn = instantBgm[drawIndex(instantBgm.size())].get();
  return redrawWhile(instantBgm, drawn, [holding](const eng::AudioClip* c) { return sameName(holding, c); });
}

eng::Routine bgm::playAu(std::string name) {
  co_await eng::waitRealSeconds(kRequestDelay);
  if (!source()) co_return;
  // Looping is cleared for every request that gets this far; the boss branch turns it on again.
  source()->loop = false;

  if (name == "title" && title) {
    if (source()->isPlaying())
      for (double w; (w = fadeTick(kQuickFade)) >= 0;) co_await eng::waitRealSeconds(w);
    playingTema = "title";
    startTrack(title.get());
  }

  // While fstply is true, in-game requests do nothing; the instantBgm branch below clears it when
  // it plays its first clip.
  if (name == "ingame" && !ingame.empty() && ingame.front() && !fstply) {
    const bool playing = source() && source()->isPlaying();
    // playingTema keeps its value after a track ends, so both tests are needed: a running in-game
    // track is left alone, a finished one is followed by a new draw.
    if (playingTema == "ingame" && playing) co_return;
    if (playing)
      for (double w; (w = fadeTick(kSlowFade)) >= 0;) co_await eng::waitRealSeconds(w);
    playingTema = "ingame";
    eng::AudioClip* drawn = drawIngame();
    startTrack(drawn);
    playedAcIngame = drawn;
  } else if (name == "boss" && !boss.empty() && boss.front()) {
    eng::AudioClip* drawn = boss[drawIndex(boss.size())].get();
    eng::AudioSource* s = source();
    // A new clip fades out the old one first. If the draw is the clip already held, it plays on
    // undisturbed, or starts again if it had stopped.
    if (drawn != s->clip.get()) {
      if (s->isPlaying())
        for (double w; (w = fadeTick(kQuickFade)) >= 0;) co_await eng::waitRealSeconds(w);
      startTrack(drawn);
    } else if (!s->isPlaying()) {
      startTrack(drawn);
    }
    if (eng::AudioSource* after = source()) after->loop = true;
    playingTema = "boss";
  } else if (name == "bossclr" && bossclear) {
    if (source()->isPlaying())
      for (double w; (w = fadeTick(kQuickFade)) >= 0;) co_await eng::waitRealSeconds(w);
    startTrack(bossclear.get());
  } else if (name == "instantBgm") {
    // This kind never interrupts a playing track.
    if (source()->isPlaying() || instantBgm.empty()) co_return;
    // After the first time, only draws of 0 and 1 out of 0 to 4 go on, about two requests in five.
    if (!fstply && eng::Random::global().rangeInclusive(0, 4) > 1) co_return;
    eng::AudioClip* drawn = drawInstant();
    if (fstply) {
      // The first time, the list's first clip replaces the random draw, and in-game requests are
      // let through from then on.
      drawn = instantBgm.front().get();
      fstply = false;
    }
    startTrack(drawn);
  } else if (name == "clear" && !source()->isPlaying() && !clear.empty()) {
    startTrack(clear[drawIndex(clear.size())].get());
  }
}

eng::Routine bgm::bgmPade() {
  if (!bossclear) co_return;
  // From a volume of 0.5 this takes five waits of 0.2 seconds, then fadeTick() stops the source.
  for (double w; (w = fadeTick(kSlowFade)) >= 0;) co_await eng::waitRealSeconds(w);
}

void bgm::reflect(eng::TypeBuilder<bgm>& b) {
  b.field("bgmOn", &bgm::bgmOn)
      .field("vol", &bgm::vol)
      .field("title", &bgm::title)
      .field("ingame", &bgm::ingame)
      .field("boss", &bgm::boss)
      .field("bossclear", &bgm::bossclear)
      .field("clear", &bgm::clear)
      .field("instantBgm", &bgm::instantBgm)
      .field("playingTema", &bgm::playingTema)
      .field("fstply", &bgm::fstply)
      .field("playedAcIngame", &bgm::playedAcIngame)
      .field("ados", &bgm::ados)
      .method("play", &bgm::play)
      .method("playAu", &bgm::playAu)
      .method("bgmPade", &bgm::bgmPade);
}

}  // namespace game
