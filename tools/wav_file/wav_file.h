// 16-bit PCM WAV files. make_sounds writes the sound effects with it, and
// the sound tests write their own sounds to play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace edsac {

// The bytes of a whole file: a RIFF header, then `samples`, interleaved by
// channel, little-endian.
std::string WavFileBytes(int rate, int channels, const std::vector<std::int16_t>& samples);

// Writes the file at `path`, replacing whatever was there; false when that
// fails.
bool WriteWavFile(const std::filesystem::path& path, int rate, int channels, const std::vector<std::int16_t>& samples);

}  // namespace edsac
