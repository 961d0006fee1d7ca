#include "sound/sound_player.h"

#include <SDL.h>

#ifdef EDSAC_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace edsac {

namespace {

// What the player asks the device for. The frequency may change (each file
// is then resampled once, when it is loaded); the sample format and the
// channel count may not (the audio library converts to the hardware's own
// when they differ), so every cached buffer is signed 16-bit stereo.
constexpr int kWantedFrequency = 44100;
constexpr Uint8 kChannels = 2;
constexpr Uint16 kWantedSamples = 512;  // about 12 ms at 44.1 kHz
constexpr int kBytesPerSample = 2;

// How long past a sound's own length Play waits for the device before
// giving up on it (a device that has stalled must not hang the program).
constexpr Uint64 kStallAllowanceMs = 2000;

#ifdef EDSAC_HAVE_ALSA
void IgnoreAlsaReport(const char*, int, const char*, int, const char*, ...) {}
#endif

// The ALSA library writes its reports (no sound card, a configuration it
// cannot evaluate) straight to standard error, where they would mix with the
// program's own messages; the audio library loads the same ALSA library, so
// its handler, set here, quiets them. The failure itself still reaches the
// caller through the audio library's error.
void QuietAlsaReports() {
#ifdef EDSAC_HAVE_ALSA
    snd_lib_error_set_handler(&IgnoreAlsaReport);
#endif
}

}  // namespace

struct SoundPlayer::Impl {
    enum class State { Unopened, Open, Failed };

    State state = State::Unopened;
    std::string failure;  // why the device could not be opened
    bool audioInitialised = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec obtained{};
    // Converted samples of each file played so far, by path.
    std::unordered_map<std::string, std::vector<Uint8>> cache;

    ~Impl() { Close(); }

    void Close() {
        if (device != 0) {
            SDL_CloseAudioDevice(device);
            device = 0;
        }
        if (audioInitialised) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            audioInitialised = false;
        }
    }

    bool EnsureDevice() {
        if (state == State::Open) return true;
        if (state == State::Failed) return false;
        // One attempt only: a machine without audio answers every later call
        // at once instead of trying again for each character printed.
        state = State::Failed;
        // Starting audio starts SDL's event system, which would otherwise take
        // over SIGINT and SIGTERM and turn them into quit events nobody reads:
        // the program could then no longer be ended from outside.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QuietAlsaReports();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failed(SDL_GetError());
        audioInitialised = true;

        SDL_AudioSpec wanted{};
        wanted.freq = kWantedFrequency;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kChannels;
        wanted.samples = kWantedSamples;
        wanted.callback = nullptr;  // samples are queued
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (device == 0) return Failed(SDL_GetError());
        if (obtained.freq <= 0 || obtained.format != AUDIO_S16SYS || obtained.channels != kChannels)
            return Failed("the device does not take 16-bit stereo samples");
        state = State::Open;
        return true;
    }

    bool Failed(const char* reason) {
        failure = reason != nullptr && *reason != '\0' ? reason : "no audio device";
        Close();
        return false;
    }

    int FrameBytes() const { return obtained.channels * kBytesPerSample; }

    // The file's samples in the device's format, loaded on first use; nullptr
    // when the file cannot be read. Failures are not cached, so a file that
    // appears later is played.
    const std::vector<Uint8>* Samples(const std::string& path) {
        if (auto found = cache.find(path); found != cache.end()) return &found->second;

        SDL_AudioSpec wavSpec{};
        Uint8* wav = nullptr;
        Uint32 wavLength = 0;
        if (SDL_LoadWAV(path.c_str(), &wavSpec, &wav, &wavLength) == nullptr) return nullptr;

        SDL_AudioCVT cvt{};
        const int built = SDL_BuildAudioCVT(&cvt, wavSpec.format, wavSpec.channels, wavSpec.freq, obtained.format,
                                            obtained.channels, obtained.freq);
        if (built < 0) {
            SDL_FreeWAV(wav);
            return nullptr;
        }
        std::vector<Uint8> samples;
        if (built == 0) {
            samples.assign(wav, wav + wavLength);
        } else {
            samples.resize(static_cast<std::size_t>(wavLength) * static_cast<std::size_t>(cvt.len_mult));
            if (wavLength > 0) std::memcpy(samples.data(), wav, wavLength);
            cvt.buf = samples.data();
            cvt.len = static_cast<int>(wavLength);
            if (SDL_ConvertAudio(&cvt) != 0) {
                SDL_FreeWAV(wav);
                return nullptr;
            }
            samples.resize(static_cast<std::size_t>(cvt.len_cvt));
        }
        SDL_FreeWAV(wav);
        samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(FrameBytes()));
        samples.shrink_to_fit();
        return &cache.emplace(path, std::move(samples)).first->second;
    }

    bool Play(const std::string& path) {
        if (!EnsureDevice()) return false;
        const std::vector<Uint8>* samples = Samples(path);
        if (samples == nullptr) return false;
        if (samples->empty()) return true;

        SDL_ClearQueuedAudio(device);
        if (SDL_QueueAudio(device, samples->data(), static_cast<Uint32>(samples->size())) != 0) return false;

        const Uint64 bytesPerSecond = static_cast<Uint64>(obtained.freq) * static_cast<Uint64>(FrameBytes());
        const Uint64 soundMs = samples->size() * 1000 / bytesPerSecond;
        // The device takes the queue a buffer at a time: when the queue is
        // empty, its last buffer has still to be heard.
        const Uint64 bufferMs = (static_cast<Uint64>(obtained.samples) * 1000 + obtained.freq - 1) / obtained.freq;
        const Uint64 started = SDL_GetTicks64();
        const Uint64 deadline = started + soundMs + bufferMs + kStallAllowanceMs;

        SDL_PauseAudioDevice(device, 0);
        bool played = true;
        for (;;) {
            const Uint32 queued = SDL_GetQueuedAudioSize(device);
            if (queued == 0) break;
            if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING || SDL_GetTicks64() > deadline) {
                SDL_ClearQueuedAudio(device);
                played = false;
                break;
            }
            // Sleep for about half of what is left, so that the end is seen
            // within a few milliseconds.
            const Uint64 leftMs = queued * 1000 / bytesPerSecond;
            SDL_Delay(static_cast<Uint32>(std::clamp<Uint64>(leftMs / 2, 1, 20)));
        }
        if (played) SDL_Delay(static_cast<Uint32>(bufferMs));
        SDL_PauseAudioDevice(device, 1);
        return played;
    }
};

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::Play(const std::string& path) { return impl_->Play(path); }

bool SoundPlayer::Open() { return impl_->EnsureDevice(); }

std::string SoundPlayer::FailureReason() const { return impl_->failure; }

std::optional<SoundPlayer::DeviceFormat> SoundPlayer::OpenedFormat() const {
    if (impl_->state != Impl::State::Open) return std::nullopt;
    return DeviceFormat{impl_->obtained.freq, impl_->obtained.channels};
}

}  // namespace edsac
