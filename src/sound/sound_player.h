// Plays WAV files to their end. The audio library stays in the
// .cpp: this header is plain C++.
//
// The audio subsystem and the output device are opened lazily, on the first
// Play (or by Open), and kept for the player's lifetime; each file is read
// and converted to the device's format once and its samples cached. Every
// failure (no audio, no device, a missing or unreadable file) is silent:
// Play returns at once and the caller goes on. Silent on standard error too:
// the ALSA library's own reports of a missing device are turned off. The
// audio driver is the audio library's choice, which the environment can
// override (SDL_AUDIODRIVER).
//
// Use from one thread only (the user-interface thread).
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace edsac {

class SoundPlayer {
public:
    // The format the device was opened with: always two channels (left and
    // right interleaved) of signed 16-bit samples in the machine's byte
    // order; the frequency is the device's.
    struct DeviceFormat {
        int frequency = 0;
        int channels = 0;
    };

    SoundPlayer();
    virtual ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the WAV file at path and returns when it has ended. Returns
    // whether it was played; false (at once) when it could not be.
    virtual bool Play(const std::string& path);

    // Opens the device now instead of at the first Play. Like Play, it tries
    // once: false, now and on every later call, when there is no device.
    bool Open();
    // Why the device could not be opened, in the audio library's words;
    // empty unless it failed.
    std::string FailureReason() const;

    // The device's format once it has been opened; nullopt before the first
    // Play or when no device could be opened.
    std::optional<DeviceFormat> OpenedFormat() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace edsac
