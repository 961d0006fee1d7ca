// Sound effects: the gating table, the file names, playing a WAV
// to its end through SDL's disk audio driver, silent failures, and the
// generated sound files, and signals that still end the program once audio
// has started.
//
// ./test.sh exports SDL_AUDIODRIVER=dummy; every test that opens audio sets
// its own driver first.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "options/program_folders.h"
#include "options/settings.h"
#include "sound/sound_effects.h"
#include "sound/sound_player.h"
#include "wav_file.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// The tables below are indexed by raw numbers, the unnamed ones included.
SoundEffectId Id(int number) { return static_cast<SoundEffectId>(number); }

// The clock is steady, so a change to the system time during a test can't distort a measured
// duration.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---------------------------------------------------------------------------
// Gating

Settings MakeSettings(bool sound, bool teleprinter, bool stopBell) {
    // Fields that aren't set here keep the defaults of Settings, so a test built on this depends
    // on its three arguments and those defaults.
    Settings s;
    s.Sound = sound;
    s.Teleprinter = teleprinter;
    s.StopBell = stopBell;
    return s;
}

// One row of the gating table. The effect is a raw number rather than an enumerator so that rows
// can also hold values with no name, such as 6, -1 or 255.
struct GateCase {
    int effect;
    bool sound, teleprinter, stopBell;
    bool audible;
};

// Which effects are heard, spelled out for every combination of the three settings.
const GateCase kGateCases[] = {
    // effect  Sound  Tele   Bell   audible
    // 0 refusal, 1 dial, 9 teleprinter bell: Sound alone decides.
    {0, false, false, false, false},
    {0, false, true, true, false},
    {0, true, false, false, true},
    {0, true, true, false, true},
    {0, true, false, true, true},
    {0, true, true, true, true},
    {1, false, false, false, false},
    {1, false, true, true, false},
    {1, true, false, false, true},
    {1, true, true, true, true},
    {9, false, false, false, false},
    {9, false, true, true, false},
    {9, true, false, false, true},
    {9, true, false, true, true},
    {9, true, true, false, true},
    {9, true, true, true, true},
    // 2 print, 3 space, 4 line feed, 5 carriage return: Sound and Teleprinter.
    {2, false, true, true, false},
    {2, true, false, false, false},
    {2, true, false, true, false},
    {2, true, true, false, true},
    {2, true, true, true, true},
    {3, false, true, false, false},
    {3, true, false, true, false},
    {3, true, true, false, true},
    {4, false, true, false, false},
    {4, true, false, true, false},
    {4, true, true, false, true},
    {5, false, true, false, false},
    {5, true, false, true, false},
    {5, true, true, false, true},
    {5, true, true, true, true},
    // 7 stop bell: Sound and StopBell.
    {7, false, false, true, false},
    {7, false, true, true, false},
    {7, true, false, false, false},
    {7, true, true, false, false},
    {7, true, false, true, true},
    {7, true, true, true, true},
    // 6, 8 and other numbers: never.
    {6, true, true, true, false},
    {6, true, false, false, false},
    {8, true, true, true, false},
    {8, true, false, false, false},
    {10, true, true, true, false},
    {-1, true, true, true, false},
    {255, true, true, true, false},
};

TEST(SoundGating, FollowsTheTable) {
    for (const GateCase& c : kGateCases) {
        // The loop runs on after a mismatch, and this trace is what ties each failure to its row.
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << " Sound=" << c.sound
                                        << " Teleprinter=" << c.teleprinter << " StopBell=" << c.stopBell);
        EXPECT_EQ(SoundEffectAudible(Id(c.effect), MakeSettings(c.sound, c.teleprinter, c.stopBell)), c.audible);
    }
}

TEST(SoundGating, SoundOffSilencesEverything) {
    // The range runs past the numbered effects at both ends. Bit 0 of bits is Teleprinter and bit
    // 1 is StopBell, so bits = 2 means Teleprinter off and StopBell on; 15 effects times 4
    // combinations give 60 checks.
    for (int effect = -2; effect <= 12; ++effect)
        for (int bits = 0; bits < 4; ++bits)
            EXPECT_FALSE(SoundEffectAudible(Id(effect), MakeSettings(false, bits & 1, bits & 2)))
                << effect << " " << bits;
}

TEST(SoundGating, TeleprinterOffSilencesPrintingButNotItsBell) {
    const Settings s = MakeSettings(true, false, false);
    for (int effect : {2, 3, 4, 5}) EXPECT_FALSE(SoundEffectAudible(Id(effect), s)) << effect;
    EXPECT_TRUE(SoundEffectAudible(Id(9), s));
}

TEST(SoundGating, StopBellOffSilencesTheStopButNotTheBeep) {
    const Settings s = MakeSettings(true, true, false);
    EXPECT_FALSE(SoundEffectAudible(Id(7), s));
    EXPECT_TRUE(SoundEffectAudible(Id(0), s));
}

TEST(SoundGating, PreferenceDefaultsLetTheRefusalBeepThrough) {
    // The values before any preferences file is read.
    EXPECT_TRUE(SoundEffectAudible(Id(0), Settings{}));
    // Together the three results pin the defaults: effect 0 is heard, so Sound is on; with Sound
    // on, the silence of 2 and 7 means that Teleprinter and StopBell are both off.
    EXPECT_FALSE(SoundEffectAudible(Id(2), Settings{}));
    EXPECT_FALSE(SoundEffectAudible(Id(7), Settings{}));
}

TEST(SoundFileNames, MatchTheTable) {
    EXPECT_STREQ(SoundEffectFileName(Id(0)), "Beep.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(1)), "Dial.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(2)), "Print.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(3)), "Space.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(4)), "Linefeed.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(5)), "C_return.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(7)), "Bell.wav");
    EXPECT_STREQ(SoundEffectFileName(Id(9)), "TeleprinterBell.wav");
    // The gaps at 6 and 8 and numbers outside the range give a null pointer, not an empty name, so
    // a caller must check before building a path from the result.
    for (int effect : {6, 8, -1, 10, 11, 1000}) EXPECT_EQ(SoundEffectFileName(Id(effect)), nullptr) << effect;
}

// A player that only notes what it was asked to play. Constructing the real
// base touches no audio.
class RecordingPlayer : public SoundPlayer {
public:
    // Overrides the virtual Play, so SoundEffects runs its real gating and path building while no
    // device is opened. It returns true as a finished sound would.
    bool Play(const std::string& path) override {
        played.push_back(path);
        return true;
    }
    std::vector<std::string> played;
};

TEST(SoundEffects, PlaysTheEffectsFileWhenAudible) {
    Settings settings = MakeSettings(true, true, true);
    RecordingPlayer player;
    // The folder has no trailing slash here but has one in the next test. Both must give exactly
    // one slash between folder and file name.
    SoundEffects effects(settings, "/res/Sounds", player);
    for (int effect : {0, 1, 2, 3, 4, 5, 7, 9}) effects.Play(Id(effect));
    EXPECT_EQ(player.played,
              (std::vector<std::string>{"/res/Sounds/Beep.wav", "/res/Sounds/Dial.wav", "/res/Sounds/Print.wav",
                                        "/res/Sounds/Space.wav", "/res/Sounds/Linefeed.wav", "/res/Sounds/C_return.wav",
                                        "/res/Sounds/Bell.wav", "/res/Sounds/TeleprinterBell.wav"}));
}

TEST(SoundEffects, PlaysNothingWhenGatedOrUnknown) {
    Settings settings = MakeSettings(true, false, false);
    RecordingPlayer player;
    SoundEffects effects(settings, "/res/Sounds/", player);
    // Two reasons for silence are mixed here: 2 to 5 and 7 have files but are gated off by these
    // settings, while 6, 8, 10 and -1 have no file at all.
    for (int effect : {2, 3, 4, 5, 6, 7, 8, 10, -1}) effects.Play(Id(effect));
    EXPECT_TRUE(player.played.empty());
    // An effect that passes the gate shows that the empty list above came from the gating and not
    // from a recorder that never records.
    effects.Play(Id(9));
    EXPECT_EQ(player.played, std::vector<std::string>{"/res/Sounds/TeleprinterBell.wav"});
}

TEST(SoundEffects, ReadsTheSettingsOnEveryCall) {
    Settings settings = MakeSettings(false, false, false);
    RecordingPlayer player;
    // The effects object is built once, while everything is off, and must notice the later changes
    // to settings. It therefore has to look at the caller's object, which must outlive it.
    SoundEffects effects(settings, "S", player);
    effects.Play(Id(0));
    EXPECT_TRUE(player.played.empty());
    settings.Sound = true;
    effects.Play(Id(0));
    // Only StopBell changes here, with Sound already on. The first Play of effect 0 was gated, so
    // the list ends with two entries, not three.
    settings.StopBell = true;
    effects.Play(Id(7));
    EXPECT_EQ(player.played, (std::vector<std::string>{"S/Beep.wav", "S/Bell.wav"}));
}

// ---------------------------------------------------------------------------
// Playback through SDL

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "edsac-sound-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, so it needs a writable
        // buffer. If it fails, path_ stays empty, which a test can check before using the folder.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        // The overload taking an error code doesn't throw on a file system error, which matters in
        // a destructor: an exception leaving it would end the whole test program.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Chooses the audio driver (and the disk driver's file) for the players made
// after it; puts the environment back afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver, const std::string& diskFile = {}) {
        // All three variables are saved before the first is changed, so the destructor can restore
        // the values found on entry. An empty diskFile leaves SDL_DISKAUDIOFILE as it was.
        Save("SDL_AUDIODRIVER");
        Save("SDL_DISKAUDIOFILE");
        Save("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", driver, 1);
        if (!diskFile.empty()) setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");  // the disk driver then keeps real time
    }
    ~AudioDriver() {
        for (const auto& [name, value] : saved_) {
            // A variable that was not set before is removed again, not set to an empty string,
            // because the two are different states for code that reads the environment.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void Save(const char* name) {
        const char* value = std::getenv(name);
        // The value is copied into a string because the pointer from getenv may become invalid
        // once setenv or unsetenv changes the variable.
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

constexpr int kToneRate = 22050;
// At 440 Hz this is 88 whole cycles, the number that the pitch check in the disk driver test comes
// back to.
constexpr double kToneSeconds = 0.2;
constexpr double kToneFrequency = 440.0;
constexpr double kToneAmplitude = 0.5;

// A 440 Hz tone, mono, 16-bit: 200 ms unless asked otherwise.
std::vector<std::int16_t> Tone(double seconds = kToneSeconds) {
    // The count is cut to a whole number: 0.2 s gives 4410 samples, and 0.05 s gives 1102 from
    // 1102.5. The peak of about 16384 is half of full scale, well inside 16 bits.
    std::vector<std::int16_t> s(static_cast<std::size_t>(kToneRate * seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(std::lround(
            32767.0 * kToneAmplitude * std::sin(2 * M_PI * kToneFrequency * static_cast<double>(i) / kToneRate)));
    return s;
}

// Reads headerless 16-bit samples in native byte order. A missing file gives an empty vector, and
// an odd last byte is dropped.
std::vector<std::int16_t> ReadSamples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first argument keep this from being parsed as the
    // declaration of a function.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The WAV converted to the device's format (signed 16-bit, native order) the
// way the audio library converts it.
std::vector<std::int16_t> Converted(const fs::path& wavPath, const SoundPlayer::DeviceFormat& device) {
    SDL_AudioSpec wavSpec{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(wavPath.c_str(), &wavSpec, &wav, &length) == nullptr) return {};
    SDL_AudioCVT cvt{};
    std::vector<std::int16_t> out;
    // SDL returns 0 when the formats already match and 1 when a conversion is needed; only a
    // negative value is an error. In that case the result stays empty, as it does when the WAV
    // can't be loaded.
    if (SDL_BuildAudioCVT(&cvt, wavSpec.format, wavSpec.channels, wavSpec.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(device.channels), device.frequency) >= 0) {
        // SDL converts in place, so the buffer needs room for the largest intermediate size, which
        // is the length times len_mult. For example, 8820 bytes of mono tone at 22050 Hz become
        // about 35280 bytes in stereo at 44100 Hz.
        std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                                  static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(buffer.data(), wav, length);
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(length);
        // len_cvt is filled in only by SDL_ConvertAudio, so without a conversion the size stays
        // that of the WAV data.
        int converted = static_cast<int>(length);
        if (cvt.needed) {
            SDL_ConvertAudio(&cvt);
            converted = cvt.len_cvt;
        }
        out.resize(static_cast<std::size_t>(converted) / 2);
        std::memcpy(out.data(), buffer.data(), out.size() * 2);
    }
    SDL_FreeWAV(wav);
    return out;
}

// Returns the index of the first sample beyond the threshold in either direction, or the size of
// the vector when there is none, which callers must treat as not found.
std::size_t FirstLoud(const std::vector<std::int16_t>& s, std::size_t from, int threshold) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(s[i]) > threshold) return i;
    return s.size();
}

// Where `sound` lies in `recording` at or after `from`: the offset (a whole
// number of frames) with the smallest largest difference, near the first
// loud sample. Returns the offset and that difference.
std::pair<std::size_t, int> Locate(const std::vector<std::int16_t>& recording, const std::vector<std::int16_t>& sound,
                                   std::size_t from, int channels) {
    // The threshold skips silence and tiny values at the start of the sound. In the unconverted
    // tone, sample 0 is 0 and sample 1 is already about 2049, so the search stops close to the
    // true beginning.
    const std::size_t loudInSound = FirstLoud(sound, 0, 1000);
    const std::size_t loudInRecording = FirstLoud(recording, from, 1000);
    // An offset equal to the recording's size means not found. The starting difference is far
    // above 65535, the most two 16-bit samples can differ by, so the first full comparison always
    // replaces it.
    std::pair<std::size_t, int> best{recording.size(), 1 << 30};
    if (loudInSound >= sound.size() || loudInRecording >= recording.size()) return best;
    // Dividing and multiplying again rounds to a whole frame, so left samples are never compared
    // with right ones: with two channels, loud samples at 4103 and 2 give 4101, rounded to 4100.
    // The arithmetic is signed because the guess can be negative.
    const long guess = (static_cast<long>(loudInRecording) - static_cast<long>(loudInSound)) / channels * channels;
    // Tries up to 33 positions, 16 frames on either side of the guess, since the first loud sample
    // need not be the same one in both vectors.
    for (long offset = guess - 16L * channels; offset <= guess + 16L * channels; offset += channels) {
        // Positions before from are refused, so a search for the second play can't match the end
        // of the first, and positions where the sound would run past the recording are skipped.
        if (offset < static_cast<long>(from) || offset + sound.size() > recording.size()) continue;
        int worst = 0;
        // The comparison stops once this offset can no longer beat the best one, so poor
        // candidates cost only a few samples.
        for (std::size_t i = 0; i < sound.size() && worst < best.second; ++i)
            worst = std::max(worst, std::abs(recording[offset + i] - sound[i]));
        if (worst < best.second) best = {static_cast<std::size_t>(offset), worst};
    }
    return best;
}

TEST(SoundPlayer, PlaysAWavToItsEndThroughTheDiskDriver) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path wav = dir.path() / "tone.wav";
    const fs::path disk = dir.path() / "device.raw";
    ASSERT_TRUE(WriteWavFile(wav, kToneRate, 1, Tone()));
    AudioDriver driver("disk", disk.string());

    std::optional<SoundPlayer::DeviceFormat> format;
    double firstMs = 0, secondMs = 0;
    bool first = false, second = false;
    {
        // The player lives in its own block because the recording is read after it has been
        // destroyed.
        SoundPlayer player;
        EXPECT_FALSE(player.OpenedFormat().has_value());  // nothing is opened before the first Play
        auto start = Clock::now();
        first = player.Play(wav.string());
        firstMs = MillisecondsSince(start);
        format = player.OpenedFormat();

        // The converted samples are kept: the second play does not read the
        // file again.
        fs::remove(wav);
        start = Clock::now();
        second = player.Play(wav.string());
        secondMs = MillisecondsSince(start);
    }  // closing the device flushes the disk file
    // (The tone is written again for the conversion below.)
    ASSERT_TRUE(WriteWavFile(wav, kToneRate, 1, Tone()));

    ASSERT_TRUE(first);
    EXPECT_TRUE(second);
    ASSERT_TRUE(format.has_value());
    EXPECT_GT(format->frequency, 0);
    EXPECT_EQ(format->channels, 2);
    const double soundMs = kToneSeconds * 1000;
    // Play must block until the sound has ended, so each call takes at least about the tone's
    // length: 160 ms of 200. There is no upper limit, as a busy machine may take longer.
    EXPECT_GE(firstMs, 0.8 * soundMs);
    EXPECT_GE(secondMs, 0.8 * soundMs);

    const std::vector<std::int16_t> expected = Converted(wav, *format);
    ASSERT_FALSE(expected.empty());
    // The converted tone lasts as long as the file says.
    EXPECT_NEAR(static_cast<double>(expected.size()) / format->channels / format->frequency, kToneSeconds, 0.005);

    const std::vector<std::int16_t> recording = ReadSamples(disk);
    ASSERT_GE(recording.size(), 2 * expected.size());

    // Both plays arrived whole, sample for sample (a rounding step apart at most).
    const auto [at1, diff1] = Locate(recording, expected, 0, format->channels);
    ASSERT_LT(at1, recording.size()) << "first play not found";
    EXPECT_LE(diff1, 2);
    // The search starts right after the first play, so one copy in the recording can't be counted
    // as both.
    const auto [at2, diff2] = Locate(recording, expected, at1 + expected.size(), format->channels);
    ASSERT_LT(at2, recording.size()) << "second play not found";
    EXPECT_LE(diff2, 2);

    // Around them only silence: the device's padding and pauses.
    auto silentBetween = [&](std::size_t from, std::size_t to) {
        // An empty range counts as silent, so two plays that follow each other without a gap also
        // pass.
        for (std::size_t i = from; i < to && i < recording.size(); ++i)
            if (recording[i] != 0) return false;
        return true;
    };
    EXPECT_TRUE(silentBetween(0, at1));
    EXPECT_TRUE(silentBetween(at1 + expected.size(), at2));
    EXPECT_TRUE(silentBetween(at2 + expected.size(), recording.size()));

    // And what arrived is the tone: its loudness and pitch, left and right.
    double sumSquares = 0;
    int crossings = 0;
    for (std::size_t frame = 0; frame < expected.size() / 2; ++frame) {
        const int left = recording[at1 + 2 * frame], right = recording[at1 + 2 * frame + 1];
        EXPECT_EQ(left, right);
        sumSquares += static_cast<double>(left) * left;
        // Compares the left sample with the left sample one frame earlier, two places back, and
        // counts a change of sign; zero counts as positive.
        if (frame > 0 && (left >= 0) != (recording[at1 + 2 * frame - 2] >= 0)) ++crossings;
    }
    const double frames = static_cast<double>(expected.size()) / 2;
    // The root mean square of a sine is its amplitude divided by the square root of two: 0.5 gives
    // about 0.354.
    EXPECT_NEAR(std::sqrt(sumSquares / frames) / 32767.0, kToneAmplitude / std::sqrt(2.0), 0.02);
    // A cycle has two sign changes, so half the crossings are cycles. About 175 crossings in 0.2 s
    // give 437.5 Hz, and the margin of 10 Hz covers crossings lost at the ends.
    EXPECT_NEAR(crossings / 2.0 / (frames / format->frequency), kToneFrequency, 10.0);
}

TEST(SoundPlayer, MissingFileReturnsAtOnce) {
    TempDir dir;
    AudioDriver driver("disk", (dir.path() / "device.raw").string());
    // Declared last, so it is destroyed first: the player goes, then the environment is restored,
    // then the folder holding the disk driver's file is removed.
    SoundPlayer player;
    const auto start = Clock::now();
    EXPECT_FALSE(player.Play((dir.path() / "no such file.wav").string()));
    EXPECT_FALSE(player.Play((dir.path() / "no such file.wav").string()));
    EXPECT_LT(MillisecondsSince(start), 1000.0);
}

TEST(SoundPlayer, UnreadableFileReturnsAtOnce) {
    TempDir dir;
    const fs::path junk = dir.path() / "junk.wav";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Play reads it.
    std::ofstream(junk) << "this is not a WAV file";
    AudioDriver driver("disk", (dir.path() / "device.raw").string());
    SoundPlayer player;
    const auto start = Clock::now();
    EXPECT_FALSE(player.Play(junk.string()));
    EXPECT_LT(MillisecondsSince(start), 1000.0);
}

TEST(SoundPlayer, NoAudioDeviceReturnsAtOnce) {
    TempDir dir;
    const fs::path wav = dir.path() / "tone.wav";
    ASSERT_TRUE(WriteWavFile(wav, kToneRate, 1, Tone(2.0)));  // long, so that playing it could not pass for failing
    AudioDriver driver("no_such_audio_driver");
    SoundPlayer player;
    const auto start = Clock::now();
    EXPECT_FALSE(player.Play(wav.string()));
    EXPECT_FALSE(player.OpenedFormat().has_value());
    EXPECT_FALSE(player.Play(wav.string()));  // and again, without trying harder
    EXPECT_LT(MillisecondsSince(start), 1000.0);
}

TEST(SoundPlayer, OpenSaysWhyThereIsNoDevice) {
    {
        // The inner block ends this driver choice and its player before the dummy driver is set
        // up, which also shows that a failed player doesn't stop a later one from opening.
        AudioDriver driver("no_such_audio_driver");
        SoundPlayer player;
        EXPECT_FALSE(player.Open());
        EXPECT_NE(player.FailureReason(), "");
        EXPECT_FALSE(player.Open()) << "one attempt only";
        EXPECT_FALSE(player.OpenedFormat().has_value());
    }
    AudioDriver driver("dummy");
    SoundPlayer player;
    EXPECT_TRUE(player.Open());
    EXPECT_EQ(player.FailureReason(), "");
    EXPECT_TRUE(player.OpenedFormat().has_value());
}

// How a child process ended after playing a sound and then sending itself
// `signal`: -1 when it ended otherwise (the exit status is then in `status`).
int SignalThatEndedAPlayer(const fs::path& wav, int signal, int& status) {
    // The signal would end the test program itself, so the sound and the signal both happen in a
    // child, which inherits the chosen audio driver through the environment.
    const pid_t child = fork();
    if (child == 0) {
        // A handler put in place by the audio library would swallow the
        // signal, and the child would carry on to the exits below.
        SoundPlayer player;
        // _exit leaves at once, without running the exit handlers or flushing the output buffers
        // copied from the parent, which could otherwise print twice.
        if (!player.Play(wav.string())) _exit(3);
        kill(getpid(), signal);
        // Waits up to a second for the signal to take effect, as it may be delivered to another
        // thread of the child. Getting past the loop means the signal didn't end the process.
        for (int i = 0; i < 100; ++i) usleep(10'000);
        _exit(4);
    }
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    // Gives the signal's number only if the signal itself ended the child. A normal exit, even one
    // caused by a handler, gives -1.
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

TEST(SoundPlayer, TheProgramStillEndsOnSignalsAfterASound) {
    TempDir dir;
    const fs::path wav = dir.path() / "tone.wav";
    ASSERT_TRUE(WriteWavFile(wav, kToneRate, 1, Tone(0.05)));
    AudioDriver driver("dummy");
    for (int signal : {SIGTERM, SIGINT}) {
        int status = 0;
        EXPECT_EQ(SignalThatEndedAPlayer(wav, signal, status), signal)
            << strsignal(signal) << "; exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
            << " (3: the sound did not play, 4: the signal was caught)";
    }
}

TEST(SoundEffects, MissingSoundsFolderIsNotReported) {
    TempDir dir;
    AudioDriver driver("disk", (dir.path() / "device.raw").string());
    Settings settings = MakeSettings(true, true, true);
    SoundPlayer player;
    SoundEffects effects(settings, (dir.path() / "Sounds").string(), player);
    const auto start = Clock::now();
    // Every effect is allowed by the settings, so the numbers with files all get as far as the
    // missing folder. The single limit below covers the ten calls together, so even a short wait
    // for each failure would add up.
    for (int effect : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) effects.Play(Id(effect));
    EXPECT_LT(MillisecondsSince(start), 1000.0);
}

TEST(SoundEffects, PlaysTheRealFileThroughThePlayer) {
    TempDir dir;
    const fs::path sounds = dir.path() / "Sounds";
    fs::create_directories(sounds);
    // A full second keeps the two limits apart: the audible call must take at least 800 ms and the
    // gated one less than 500 ms.
    const double beepSeconds = 1.0;
    ASSERT_TRUE(WriteWavFile(sounds / "Beep.wav", kToneRate, 1, Tone(beepSeconds)));
    AudioDriver driver("disk", (dir.path() / "device.raw").string());
    Settings settings = MakeSettings(true, false, false);
    SoundPlayer player;
    SoundEffects effects(settings, sounds.string(), player);
    auto start = Clock::now();
    effects.Play(Id(0));
    EXPECT_GE(MillisecondsSince(start), 0.8 * beepSeconds * 1000);
    // Gated off: returns at once.
    settings.Sound = false;
    start = Clock::now();
    effects.Play(Id(0));
    EXPECT_LT(MillisecondsSince(start), 0.5 * beepSeconds * 1000);
}

// ---------------------------------------------------------------------------
// The generated sound files, as placed beside the executables

struct WavInfo {
    // Stays false when SDL can't load the file; the other fields are then zero.
    bool ok = false;
    SDL_AudioFormat format = 0;
    int channels = 0;
    int frequency = 0;
    double seconds = 0;
};

WavInfo ReadWavInfo(const fs::path& path) {
    WavInfo info;
    SDL_AudioSpec wavSpec{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wavSpec, &wav, &length) == nullptr) return info;
    info.ok = true;
    info.format = wavSpec.format;
    info.channels = wavSpec.channels;
    info.frequency = wavSpec.freq;
    // The check avoids a division by zero. Bytes are divided by the bytes in a sample, the
    // channels and the rate: 22050 bytes of 16-bit mono at 22050 Hz last 0.5 s.
    if (wavSpec.freq > 0 && wavSpec.channels > 0)
        info.seconds =
            static_cast<double>(length) / (SDL_AUDIO_BITSIZE(wavSpec.format) / 8) / wavSpec.channels / wavSpec.freq;
    SDL_FreeWAV(wav);
    return info;
}

const fs::path SoundsFolder() { return fs::path(FindProgramFolders().ResourcesDir) / "Sounds"; }

TEST(SoundFiles, EveryEffectHasAShortPlausibleFile) {
    std::uintmax_t totalBytes = 0;
    // 6 and 8 are left out because their file name is null, which must not be appended to a path.
    for (int effect : {0, 1, 2, 3, 4, 5, 7, 9}) {
        const fs::path path = SoundsFolder() / SoundEffectFileName(Id(effect));
        SCOPED_TRACE(path.string());
        // Ends the test here, since file_size would throw on a missing file.
        ASSERT_TRUE(fs::exists(path));
        totalBytes += fs::file_size(path);
        const WavInfo info = ReadWavInfo(path);
        ASSERT_TRUE(info.ok) << SDL_GetError();
        EXPECT_EQ(info.format, AUDIO_S16LSB);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.frequency, 22050);
        if (effect == 7 || effect == 9) {
            EXPECT_GE(info.seconds, 0.5);
            EXPECT_LE(info.seconds, 1.25);
        } else {
            EXPECT_GE(info.seconds, 0.03);
            EXPECT_LT(info.seconds, 0.35);
        }
    }
    // At 44100 bytes a second, 256 KiB is a little under six seconds for all the files together.
    EXPECT_LT(totalBytes, 256u * 1024u);
}

TEST(SoundFiles, TheBellsRingLongerThanTheClicks) {
    double longestClick = 0;
    for (int effect : {0, 1, 2, 3, 4, 5})
        longestClick = std::max(longestClick, ReadWavInfo(SoundsFolder() / SoundEffectFileName(Id(effect))).seconds);
    // A file that can't be loaded counts as 0 seconds, so an unreadable bell fails here instead of
    // passing.
    EXPECT_GT(ReadWavInfo(SoundsFolder() / "Bell.wav").seconds, longestClick);
    EXPECT_GT(ReadWavInfo(SoundsFolder() / "TeleprinterBell.wav").seconds, longestClick);
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// make_sounds is deterministic, and the files kept in Resources/Sounds are
// its current output.
TEST(SoundFiles, MakeSoundsReproducesTheKeptFiles) {
    const fs::path tool = fs::path(FindProgramFolders().ExeDir) / "make_sounds";
    if (!fs::exists(tool)) GTEST_SKIP() << "make_sounds not built";
    TempDir dir;
    // The quotes keep paths with spaces in one piece, and && makes a failure of either run show in
    // the exit status. The folders a and b are not created here, so the tool has to make them.
    const std::string run = "\"" + tool.string() + "\" \"" + dir.path().string() + "/a\" >/dev/null && \"" +
                            tool.string() + "\" \"" + dir.path().string() + "/b\" >/dev/null";
    ASSERT_EQ(std::system(run.c_str()), 0);
    for (int effect : {0, 1, 2, 3, 4, 5, 7, 9}) {
        const std::string name = SoundEffectFileName(Id(effect));
        SCOPED_TRACE(name);
        const std::string a = Contents(dir.path() / "a" / name);
        // A missing file reads as an empty string, so without this check two missing files would
        // count as equal.
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, Contents(dir.path() / "b" / name));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary contents of both
        // files.
        EXPECT_TRUE(a == Contents(SoundsFolder() / name)) << "Resources/Sounds is not make_sounds' output";
    }
}

}  // namespace
}  // namespace edsac
