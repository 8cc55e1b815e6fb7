/*
 * Checks how one-shots borrow voices from a fixed pool and when they give them back: at the end of
 * the clip, when the owner stops, is disabled or is destroyed, or when a newer sound takes the
 * voice. The pool belongs to the shared AudioSystem, so busyCount() covers the voices of all
 * sources together, and the tests tell owners apart by how far it drops.
 */
#include "engine/audio/internal/AudioSystem.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

using eng::audio::AudioSystem;
using eng::audio::VoicePool;

class VoicePoolTest : public AudioFixture {
protected:
  VoicePool& pool() { return AudioSystem::instance().voices(); }
};

TEST_F(VoicePoolTest, OneShotsShareAFixedSetOfVoicesAndReuseThem) {
  eng::AudioClip* click = clip("bt1", 0.25f);
  eng::AudioSource* ui = source("ui");
  ui->playOnAwake = false;
  // The four extra calls find no free voice, so they must take over busy ones instead of adding
  // more.
  for (int i = 0; i < VoicePool::kVoices + 4; ++i) ui->playOneShot(click, 1.0f);
  EXPECT_EQ(pool().busyCount(), VoicePool::kVoices);
  const int made = pool().sourceCount();
  EXPECT_LE(made, VoicePool::kVoices);
  // One-shots do not count as the source's own playback.
  EXPECT_FALSE(ui->isPlaying());

  // The 0.25 s clip still sounds at 0.2 s and is over at 0.3 s.
  frames(2);
  EXPECT_EQ(pool().busyCount(), VoicePool::kVoices);
  frames(1);
  EXPECT_EQ(pool().busyCount(), 0);

  for (int i = 0; i < 3; ++i) ui->playOneShot(click, 0.7f);
  EXPECT_EQ(pool().busyCount(), 3);
  // No new sources were made, so the freed ones are in use again.
  EXPECT_EQ(pool().sourceCount(), made);
}

TEST_F(VoicePoolTest, AFullPoolTakesOverTheOldestVoice) {
  eng::AudioSource* boss = source("boss");
  eng::AudioSource* ui = source("ui");
  boss->playOneShot(clip("explode", 5.0f), 1.0f);
  eng::AudioClip* click = clip("bt2", 5.0f);
  // Together with the boss's voice this is one more than the pool holds, so exactly one voice is
  // taken over.
  for (int i = 0; i < VoicePool::kVoices; ++i) ui->playOneShot(click, 1.0f);
  // The boss's voice was the oldest, so it was the one taken.
  boss->stop();
  EXPECT_EQ(pool().busyCount(), VoicePool::kVoices);
  ui->stop();
  EXPECT_EQ(pool().busyCount(), 0);
}

TEST_F(VoicePoolTest, DisablingOrDestroyingTheOwnerEndsItsOneShots) {
  eng::AudioClip* hit = clip("hit", 5.0f);
  eng::AudioSource* a = source("a");
  eng::AudioSource* b = source("b");
  for (int i = 0; i < 3; ++i) a->playOneShot(hit, 1.0f);
  b->playOneShot(hit, 1.0f);
  a->setEnabled(false);
  EXPECT_EQ(pool().busyCount(), 1);
  eng::destroy(&b->gameObject());
  // Only 0.1 s of a 5 s clip, so the voice cannot have ended by running out.
  frames(1);
  EXPECT_EQ(pool().busyCount(), 0);
}

TEST_F(VoicePoolTest, PitchShortensTheVoice) {
  eng::AudioSource* s = source("stretch");
  s->pitch = 2.0f;
  s->playOneShot(clip("stretch", 1.0f), 1.0f);
  // One second at pitch 2 lasts 0.5 s, which is five frames.
  frames(4);
  EXPECT_EQ(pool().busyCount(), 1);
  frames(1);
  EXPECT_EQ(pool().busyCount(), 0);
}

}  // namespace
}  // namespace audiotest
