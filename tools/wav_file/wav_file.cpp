/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, and writes it in
 * one call. The helpers emit the low byte first by shifting, so the result doesn't depend on the
 * machine's byte order.
 */
#include "wav_file.h"

#include <fstream>

namespace edsac {

namespace {

void PutU16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>(v >> 8);
}

void PutU32(std::string& b, std::uint32_t v) {
    PutU16(b, static_cast<std::uint16_t>(v & 0xffff));
    PutU16(b, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// Six samples in two channels give 12 data bytes, 4 bytes per frame and a 56-byte file. The sample
// count should be a multiple of channels; this isn't checked.
std::string WavFileBytes(int rate, int channels, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto frameBytes = static_cast<std::uint16_t>(channels * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44.
    PutU32(b, 36 + dataBytes);
    b += "WAVE";
    b += "fmt ";
    PutU32(b, 16);
    PutU16(b, 1);  // PCM
    PutU16(b, static_cast<std::uint16_t>(channels));
    PutU32(b, static_cast<std::uint32_t>(rate));
    PutU32(b, static_cast<std::uint32_t>(rate) * frameBytes);  // bytes per second
    PutU16(b, frameBytes);
    PutU16(b, 16);  // bits per sample
    b += "data";
    PutU32(b, dataBytes);
    for (std::int16_t s : samples) PutU16(b, static_cast<std::uint16_t>(s));
    return b;
}

bool WriteWavFile(const std::filesystem::path& path, int rate, int channels, const std::vector<std::int16_t>& samples) {
    const std::string bytes = WavFileBytes(rate, channels, samples);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace edsac
