#pragma once
// Writes a mono 16-bit PCM WAV file at the generator's rate.
#include <filesystem>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

bool writeWav(const std::filesystem::path& file, const Buffer& samples);

}  // namespace soundgen
