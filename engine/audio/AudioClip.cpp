// Clips are WAV files in assets/audio/<name>.wav, read with SDL_LoadWAV:
// mono or stereo, 8-bit unsigned or 16-bit signed PCM, any sample rate.
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/audio/internal/WavHeader.h"
#include "engine/core/Log.h"
#include "engine/data/MappedFile.h"
#include "engine/data/Resources.h"

namespace eng {
namespace {
constexpr int kMaxFrequency = 192000;
constexpr int kSilenceFrames = 64;
}  // namespace

AudioClip::~AudioClip() {
  auto& device = audio::AudioDevice::instance();
  // A handle counts only for the device generation that made it, so one left from an earlier
  // generation is not released here.
  if (buffer_ != 0 && bufferGeneration_ == device.generation() && device.isOpen()) {
    // Sources playing it stop first: its samples go with it.
    audio::AudioSystem::instance().releaseBuffer(buffer_);
    device.deleteBuffer(buffer_);
  }
}

std::unique_ptr<AudioClip> AudioClip::fromPcm(int channels, int bitsPerSample, int frequency,
                                              std::vector<uint8_t> data) {
  if ((channels != 1 && channels != 2) || (bitsPerSample != 8 && bitsPerSample != 16) || frequency <= 0 ||
      frequency > kMaxFrequency) {
    log::error("audio: unsupported clip layout: {} channel(s), {} bits, {} Hz", channels, bitsPerSample, frequency);
    return nullptr;
  }
  // Stereo 16-bit gives 2 * 16 / 8 = 4 bytes per frame, so 10 bytes of data would be refused
  // below.
  const size_t frameBytes = static_cast<size_t>(channels * bitsPerSample / 8);
  if (data.empty() || data.size() % frameBytes != 0) {
    log::error("audio: clip data of {} bytes is not a whole number of {}-byte frames", data.size(), frameBytes);
    return nullptr;
  }
  std::unique_ptr<AudioClip> clip(new AudioClip);
  clip->channels_ = channels;
  clip->bits_ = bitsPerSample;
  clip->frequency_ = frequency;
  clip->frames_ = data.size() / frameBytes;
  clip->data_ = std::move(data);
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::fromWavFile(const std::filesystem::path& file) {
  // A header with a supported layout is enough to build the clip: the samples stay in the file and
  // file_ records where to find them. Otherwise the whole file is decoded at once, which also logs
  // what is wrong with it.
  if (const auto header = audio::readWavHeader(file);
      header && (header->bitsPerSample == 8 || header->bitsPerSample == 16) && header->channels <= 2 &&
      header->frequency > 0 && header->frequency <= kMaxFrequency) {
    std::unique_ptr<AudioClip> clip(new AudioClip);
    clip->channels_ = header->channels;
    clip->bits_ = header->bitsPerSample;
    clip->frequency_ = header->frequency;
    // frameBytes() reads channels_ and bits_, so both must be set before this line.
    clip->frames_ = static_cast<size_t>(header->dataBytes) / clip->frameBytes();
    clip->file_ = file;
    return clip;
  }
  return decodeWavFile(file);
}

std::unique_ptr<AudioClip> AudioClip::decodeWavFile(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &bytes, &length)) {
    log::error("audio: cannot read {}: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> data(bytes, bytes + length);
  // Freed before the format check, so the early return below does not leak SDL's buffer.
  SDL_FreeWAV(bytes);
  int bits = 0;
  if (spec.format == AUDIO_U8) bits = 8;
  if (spec.format == AUDIO_S16LSB) bits = 16;
  // SDL can also deliver other formats, such as 32-bit float; bits is still 0 for those.
  if (bits == 0) {
    log::error("audio: {} is not 8-bit or 16-bit PCM", file.string());
    return nullptr;
  }
  return fromPcm(spec.channels, bits, spec.freq, std::move(data));
}

std::unique_ptr<AudioClip> AudioClip::silence() {
  // Two bytes per 16-bit mono frame: 64 frames take 128 bytes and last about 2.9 ms at 22050 Hz.
  return fromPcm(1, 16, 22050, std::vector<uint8_t>(kSilenceFrames * 2, 0));
}

std::unique_ptr<Asset> AudioClip::load(std::string_view name) {
  const std::filesystem::path file = Resources::path("audio/" + std::string(name) + ".wav");
  if (auto clip = fromWavFile(file)) return clip;
  log::warn("audio: clip '{}' plays as silence", name);
  return silence();
}

const std::vector<uint8_t>& AudioClip::data() const {
  // Either the samples are already in memory, or the clip was made there and has no file to read.
  if (!data_.empty() || file_.empty()) return data_;
  // The file was read as this layout; a file changed since then plays as silence of the same length.
  auto decoded = decodeWavFile(file_);
  // The layout and frame count must match because callers may already have used them, for instance
  // through length().
  if (decoded && decoded->channels_ == channels_ && decoded->bits_ == bits_ && decoded->frequency_ == frequency_ &&
      decoded->frames_ == frames_) {
    data_ = std::move(decoded->data_);
  } else {
    log::error("audio: {} changed while the game ran; it plays as silence", file_.string());
    // 8-bit samples are unsigned, so silence is their midpoint 0x80; for signed 16-bit samples it
    // is 0.
    data_.assign(frames_ * frameBytes(), bits_ == 8 ? 0x80 : 0);
  }
  return data_;
}

audio::Pcm AudioClip::samplesForMixer() {
  // A clip without a file keeps its own samples, since it needs them again if the device
  // generation changes.
  if (file_.empty()) return audio::Pcm::owning(channels_, bits_, frequency_, data());
  // The mixer reads a plain PCM file where it lies, mapped: no private copy.
  const auto header = audio::readWavHeader(file_);
  // The header is read afresh, and the mapping is used only if layout and byte count still match
  // what the clip reported when loaded.
  if (header && header->channels == channels_ && header->bitsPerSample == bits_ &&
      header->frequency == frequency_ && header->dataBytes == frames_ * frameBytes()) {
    auto file = std::make_shared<const MappedFile>(file_);
    const std::span<const unsigned char> all = file->bytes();
    // Checks the header's claim against the real mapped size, so a file cut short falls through to
    // decoding instead of being read past its end.
    if (header->dataOffset + header->dataBytes <= all.size()) {
      // Swapping with an empty vector releases the memory, which clear() need not do.
      std::vector<uint8_t>().swap(data_);
      const auto samples = all.subspan(header->dataOffset, header->dataBytes);
      // The span only points into the mapping, so the shared file travels with it to keep the
      // mapping alive.
      return audio::Pcm{channels_, bits_, frequency_, samples, std::move(file)};
    }
  }
  // Changed since it was read: decoded (or silence, as data() decides) into memory the mixer owns.
  data();
  // Moves the samples out and leaves data_ empty, so a later data() call decodes the file again.
  return audio::Pcm::owning(channels_, bits_, frequency_, std::exchange(data_, {}));
}

unsigned AudioClip::buffer() {
  auto& device = audio::AudioDevice::instance();
  if (!device.open()) return 0;
  // A new device generation makes the stored handle stale, so the buffer is made again from the
  // samples.
  if (buffer_ == 0 || bufferGeneration_ != device.generation()) {
    buffer_ = device.createBuffer(samplesForMixer(), file_.empty() ? assetName() : file_.string());
    bufferGeneration_ = device.generation();
  }
  return buffer_;
}

}  // namespace eng
