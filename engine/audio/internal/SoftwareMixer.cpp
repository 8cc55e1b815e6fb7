/*
 * Mixes the playing voices into one stereo block. The game's thread adds buffers, configures
 * voices and starts them; the output's thread calls mix(), which adds up the voices through
 * mixVoice() and clamps the sum. One mutex guards the buffers, voices and listener. A voice shares
 * ownership of its samples, and playing is set only once they are in place, so mixing may use them
 * without a check.
 */
#include "engine/audio/internal/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {
namespace {

// Scales a sample to -1 up to just under 1. For 8 bits, 128 is silence and 0 gives -1; for 16
// bits, the bytes 0x00 0x80 form -32768 and also give -1.
float sampleAt(const Pcm& p, size_t index) {
  if (p.bits == 8) return (static_cast<float>(p.bytes[index]) - 128.0f) / 128.0f;
  const auto low = static_cast<uint16_t>(p.bytes[2 * index]);
  const auto high = static_cast<uint16_t>(p.bytes[2 * index + 1]);
  return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)))) / 32768.0f;
}

// Left and right of one frame; a mono frame is the same on both.
glm::vec2 frameAt(const Pcm& p, size_t frame) {
  if (p.channels == 1) return glm::vec2(sampleAt(p, frame));
  return {sampleAt(p, 2 * frame), sampleAt(p, 2 * frame + 1)};
}

}  // namespace

Pcm Pcm::owning(int channels, int bits, int frequency, std::vector<uint8_t> bytes) {
  // The span points into the vector on the heap, so moving or copying the Pcm leaves it valid as
  // long as the owner goes along.
  auto held = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  return Pcm{channels, bits, frequency, std::span<const uint8_t>(*held), held};
}

// The voice stopped and emptied, its settings kept.
SoftwareMixer::Voice SoftwareMixer::silent(const Voice& v) {
  Voice out;
  out.settings = v.settings;
  return out;
}

SoftwareMixer::SoftwareMixer(int outputRate) : rate_(std::max(outputRate, 1)) {}

unsigned SoftwareMixer::addBuffer(Pcm pcm) {
  // The layout is tested before frames(), which divides by the size of a frame and would divide by
  // zero with no channels.
  if ((pcm.channels != 1 && pcm.channels != 2) || (pcm.bits != 8 && pcm.bits != 16) || pcm.frequency <= 0 ||
      pcm.frames() == 0)
    return 0;
  auto held = std::make_shared<const Pcm>(std::move(pcm));
  std::lock_guard guard(lock_);
  const unsigned id = nextBuffer_++;
  buffers_.emplace(id, std::move(held));
  return id;
}

void SoftwareMixer::removeBuffer(unsigned buffer) {
  std::lock_guard guard(lock_);
  // Emptying the voices also drops their share of the samples, which would otherwise stay in
  // memory after the erase.
  for (auto& [id, v] : voices_)
    if (v.buffer == buffer) v = silent(v);
  buffers_.erase(buffer);
}

unsigned SoftwareMixer::addVoice() {
  std::lock_guard guard(lock_);
  const unsigned id = nextVoice_++;
  voices_.emplace(id, Voice{});
  return id;
}

void SoftwareMixer::removeVoice(unsigned voice) {
  std::lock_guard guard(lock_);
  voices_.erase(voice);
}

void SoftwareMixer::start(unsigned voice, unsigned buffer) {
  std::lock_guard guard(lock_);
  const auto v = voices_.find(voice);
  if (v == voices_.end()) return;
  const auto b = buffers_.find(buffer);
  // Rewinds to frame 0 and marks the voice fresh, even when the buffer is unknown and the voice
  // then stays silent.
  v->second = silent(v->second);
  if (b == buffers_.end()) return;
  v->second.pcm = b->second;
  v->second.buffer = buffer;
  v->second.playing = true;
}

void SoftwareMixer::stop(unsigned voice) {
  std::lock_guard guard(lock_);
  // The buffer stays attached, so bufferOf() still reports it after a stop.
  if (const auto v = voices_.find(voice); v != voices_.end()) v->second.playing = false;
}

void SoftwareMixer::configure(unsigned voice, const VoiceSettings& settings) {
  std::lock_guard guard(lock_);
  if (const auto v = voices_.find(voice); v != voices_.end()) v->second.settings = settings;
}

unsigned SoftwareMixer::bufferOf(unsigned voice) const {
  std::lock_guard guard(lock_);
  const auto v = voices_.find(voice);
  return v == voices_.end() ? 0 : v->second.buffer;
}

bool SoftwareMixer::playing(unsigned voice) const {
  std::lock_guard guard(lock_);
  const auto v = voices_.find(voice);
  return v != voices_.end() && v->second.playing;
}

void SoftwareMixer::placeListener(Vec3 position, Vec3 right) {
  std::lock_guard guard(lock_);
  listener_ = position;
  const float length = glm::length(right);
  listenerRight_ = length > 1e-6f ? right / length : vec3::right;
}

glm::vec2 SoftwareMixer::targetGains(const Voice& v) const {
  const float gain = std::max(v.settings.gain, 0.0f);
  if (!v.settings.spatial || v.pcm->channels != 1) return {gain, gain};
  // Inverse distance from one unit out, and a balance that keeps the centre at full gain.
  const Vec3 to = v.settings.position - listener_;
  const float distance = glm::length(to);
  // Anything nearer than one unit counts as one unit away. At gain 1 and distance 4 this is 0.25.
  const float near = gain / std::max(distance, 1.0f);
  const float side = distance > 1e-4f ? std::clamp(glm::dot(to / distance, listenerRight_), -1.0f, 1.0f) : 0.0f;
  // Only the far ear is turned down: a sound fully to the right has side 1 and gives 0 and 0.25 in
  // that example, one straight ahead 0.25 on both.
  return {near * std::min(1.0f, 1.0f - side), near * std::min(1.0f, 1.0f + side)};
}

void SoftwareMixer::mixVoice(Voice& v, float* out, int frames) {
  const Pcm& p = *v.pcm;
  const size_t length = p.frames();
  const glm::vec2 target = targetGains(v);
  // A voice just started takes its gains at once; a ramp from 0 would soften the clip's attack.
  if (v.fresh) {
    v.left = target.x;
    v.right = target.y;
    v.fresh = false;
  }
  const float stepLeft = (target.x - v.left) / static_cast<float>(frames);
  const float stepRight = (target.y - v.right) / static_cast<float>(frames);
  float left = v.left, right = v.right;
  // Clip frames per output frame: a 22050 Hz clip at a 48000 Hz output and pitch 1 advances about
  // 0.46.
  const double advance = static_cast<double>(p.frequency) / rate_ * std::max(v.settings.pitch, 0.0f);
  for (int i = 0; i < frames && v.playing; ++i) {
    const auto at = static_cast<size_t>(v.position);
    const auto frac = static_cast<float>(v.position - static_cast<double>(at));
    // The last frame blends into the first when looping, so the seam is smooth; otherwise it
    // blends with itself.
    const size_t next = at + 1 < length ? at + 1 : (v.settings.loop ? 0 : at);
    const glm::vec2 a = frameAt(p, at), b = frameAt(p, next);
    // Position 10.25 takes three quarters of frame 10 and a quarter of frame 11.
    const glm::vec2 s = a + (b - a) * frac;
    out[2 * i] += left * s.x;
    out[2 * i + 1] += right * s.y;
    left += stepLeft;
    right += stepRight;
    v.position += advance;
    if (v.position >= static_cast<double>(length)) {
      // Keeping the remainder holds the loop's timing: 1000.3 in 1000 frames goes on at 0.3. It
      // also keeps the position inside the clip for the next read.
      if (v.settings.loop) v.position = std::fmod(v.position, static_cast<double>(length));
      else v.playing = false;
    }
  }
  // Stores the exact target, so rounding in the summed steps does not build up from block to
  // block.
  v.left = target.x;
  v.right = target.y;
}

void SoftwareMixer::mix(float* out, int frames) {
  // Voices add to the block, so it has to start at zero.
  std::fill_n(out, 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
  if (frames <= 0) return;
  {
    std::lock_guard guard(lock_);
    for (auto& [id, v] : voices_)
      if (v.playing) mixVoice(v, out, frames);
  }
  // Voices can add up past full scale: two at 0.8 make 1.6, cut to 1. The lock is already
  // released, as this touches only the output block.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng::audio
