// make_sounds FOLDER
//
// Synthesises the simulator's eight sound effects and writes them
// into FOLDER as 16-bit PCM mono WAV files at 22050 Hz:
//
//   Beep.wav             refusal or error beep
//   Dial.wav             telephone dial clicks
//   Print.wav            teleprinter printing a character: a mechanical clack
//   Space.wav            teleprinter spacing: a softer click
//   Linefeed.wav         paper feed ratchet
//   C_return.wav         carriage-return whirr ending in a thud
//   Bell.wav             the stop bell, ringing
//   TeleprinterBell.wav  the teleprinter's small bell
//
// The output is deterministic (fixed noise seed, no clock, no platform
// randomness). The build compiles this program but does not run it; its
// output is kept in Resources/Sounds. After changing a sound, run
//   build/bin/make_sounds Resources/Sounds
// from the project folder and commit the files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "wav_file.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// xorshift32: the same noise on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) {
        // Spread the seed's bits first: xorshift started from a small number
        // gives small, alike numbers for a while.
        std::uint32_t z = seed + 0x9E3779B9u;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        z ^= z >> 16;
        state_ = z != 0 ? z : 0x6D2B79F5u;
    }
    double Next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// A two-pole resonator: rings at `frequency`, its amplitude falling by 1/e
// in `decay` seconds when left alone. Scaled so that a unit impulse starts a
// ring of amplitude about 1, or (noiseDriven) so that white noise of
// amplitude 1 gives a ring of amplitude about 1.
class Resonator {
public:
    Resonator(double frequency, double decay, bool noiseDriven = false) {
        const double r = std::exp(-1.0 / (decay * kRate));
        const double w = 2.0 * kPi * frequency / kRate;
        a1_ = 2.0 * r * std::cos(w);
        a2_ = -r * r;
        gain_ = std::sin(w);
        if (noiseDriven) gain_ *= std::sqrt(2.0 * (1.0 - r * r));
    }
    double Step(double x) {
        const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_ = 0, a2_ = 0, gain_ = 1, y1_ = 0, y2_ = 0;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoff) : a_(std::exp(-2.0 * kPi * cutoff / kRate)) {}
    double Step(double x) { return y_ = (1.0 - a_) * x + a_ * y_; }

private:
    double a_, y_ = 0;
};

class OnePoleHighPass {
public:
    explicit OnePoleHighPass(double cutoff) : low_(cutoff) {}
    double Step(double x) { return x - low_.Step(x); }

private:
    OnePoleLowPass low_;
};

double Decay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }

// A mechanical impact at `at` seconds: a burst of noise, brightened by a
// high-pass, exciting a few resonant parts. `modes` are (frequency, decay,
// weight) triples; `thump` adds a low, quickly damped knock.
struct Mode {
    double frequency, decay, weight;
};

void AddImpact(Signal& out, double at, double level, double noiseDecay, const std::vector<Mode>& modes,
               double noiseWeight, Noise& noise) {
    const int start = Samples(at);
    std::vector<Resonator> resonators;
    for (const Mode& m : modes) resonators.emplace_back(m.frequency, m.decay);
    OnePoleHighPass bright(400.0);
    // A burst of n random impulses rings a slow mode to about sqrt(n).
    const double drive = 1.0 / std::sqrt(std::max(1.0, noiseDecay * kRate / 2.0));
    for (int i = start; i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i - start) / kRate;
        const double burst = noise.Next() * Decay(t, noiseDecay);
        double y = noiseWeight * bright.Step(burst);
        for (std::size_t k = 0; k < modes.size(); ++k) y += modes[k].weight * resonators[k].Step(burst * drive);
        out[i] += level * y;
    }
}

// Scales to the given peak, fades in and out over a few milliseconds so
// that the file starts and ends at rest.
void Finish(Signal& s, double peak, double fadeIn = 0.0005, double fadeOut = 0.005) {
    double max = 0;
    for (double v : s) max = std::max(max, std::abs(v));
    if (max > 0)
        for (double& v : s) v *= peak / max;
    const int in = std::max(1, Samples(fadeIn));
    const int out = std::max(1, Samples(fadeOut));
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < std::min(in, n); ++i) s[i] *= static_cast<double>(i) / in;
    for (int i = 0; i < std::min(out, n); ++i) s[n - 1 - i] *= static_cast<double>(i) / out;
}

// 0: a short falling two-tone beep.
Signal Beep() {
    Signal s(Samples(0.20));
    // (start, end, frequency) of each tone, with soft edges.
    const struct { double from, to, frequency; } tones[] = {{0.0, 0.085, 880.0}, {0.095, 0.20, 660.0}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        for (const auto& tone : tones) {
            if (t < tone.from || t >= tone.to) continue;
            const double u = t - tone.from;
            const double env = std::min(1.0, u / 0.004) * std::min(1.0, (tone.to - t) / 0.01);
            // A soft square: odd harmonics, falling fast.
            double v = 0;
            for (int h = 1; h <= 7; h += 2) v += std::sin(2 * kPi * tone.frequency * h * u) / (h * h);
            s[i] += v * env;
        }
    }
    Finish(s, 0.55);
    return s;
}

// 1: the dial running back: governor whirr with a contact click every 100 ms.
Signal Dial() {
    Signal s(Samples(0.32));
    Noise noise(0x1D1A1u);
    OnePoleLowPass whirrLow(900);
    Resonator governor(310, 0.02, true);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (0.32 - t) / 0.03);
        s[i] = 0.12 * env * (whirrLow.Step(noise.Next()) + 0.5 * governor.Step(noise.Next()));
    }
    const std::vector<Mode> click = {{1850, 0.006, 1.0}, {3400, 0.003, 0.5}, {520, 0.012, 0.6}};
    for (int k = 0; k < 3; ++k) AddImpact(s, 0.015 + 0.1 * k, 1.0 - 0.1 * k, 0.0015, click, 0.4, noise);
    // The finger stop at the end of the run.
    AddImpact(s, 0.285, 0.8, 0.002, {{700, 0.015, 1.0}, {1500, 0.006, 0.5}}, 0.3, noise);
    Finish(s, 0.6);
    return s;
}

// 2: a type bar striking the platen, then falling back.
Signal Print() {
    Signal s(Samples(0.11));
    Noise noise(0x9A17u);
    const std::vector<Mode> strike = {{2300, 0.008, 1.0}, {950, 0.018, 0.9}, {4100, 0.004, 0.5}, {190, 0.015, 1.2}};
    AddImpact(s, 0.0, 1.0, 0.003, strike, 0.8, noise);
    AddImpact(s, 0.048, 0.35, 0.002, {{1300, 0.01, 1.0}, {2900, 0.004, 0.5}}, 0.5, noise);
    Finish(s, 0.8);
    return s;
}

// 3: the carriage stepping on: a duller, quieter click.
Signal Space() {
    Signal s(Samples(0.08));
    Noise noise(0x5BACEu);
    AddImpact(s, 0.0, 1.0, 0.002, {{620, 0.014, 1.0}, {1450, 0.006, 0.6}, {260, 0.01, 0.6}}, 0.2, noise);
    OnePoleLowPass dull(3000);
    for (double& v : s) v = dull.Step(v);
    Finish(s, 0.45);
    return s;
}

// 4: the platen turning: a pawl clicking over the ratchet teeth.
Signal Linefeed() {
    Signal s(Samples(0.22));
    Noise noise(0x11FEEDu);
    OnePoleLowPass roll(500);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = 0.04 * std::min(1.0, t / 0.01) * Decay(t - 0.12, 0.03) * roll.Step(noise.Next());
    }
    const std::vector<Mode> tooth = {{2600, 0.004, 1.0}, {1200, 0.008, 0.7}, {380, 0.01, 0.5}};
    const double levels[] = {1.0, 0.8, 0.85, 0.7};
    for (int k = 0; k < 4; ++k) AddImpact(s, 0.005 + 0.032 * k, levels[k], 0.0015, tooth, 0.5, noise);
    // The detent settling.
    AddImpact(s, 0.15, 0.5, 0.003, {{450, 0.02, 1.0}, {1100, 0.008, 0.5}}, 0.2, noise);
    Finish(s, 0.65);
    return s;
}

// 5: the carriage running back under its spring: a rising whirr and a thud.
Signal CarriageReturn() {
    const double length = 0.32;
    Signal s(Samples(length));
    Noise noise(0xC4E7u);
    Resonator body(720, 0.01, true);
    Resonator rattle(1600, 0.004, true);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double run = std::min(1.0, t / 0.05) * std::clamp((0.27 - t) / 0.015, 0.0, 1.0);
        // The gear whine rises as the carriage speeds up.
        const double f = 95 + 160 * std::min(1.0, t / 0.25);
        phase += 2 * kPi * f / kRate;
        const double whine = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
        const double n = noise.Next();
        s[i] = run * (0.3 * body.Step(n) + 0.15 * rattle.Step(n) + 0.12 * whine);
    }
    AddImpact(s, 0.265, 1.0, 0.004, {{160, 0.03, 1.5}, {540, 0.02, 1.0}, {1900, 0.006, 0.4}}, 0.3, noise);
    Finish(s, 0.7);
    return s;
}

// A bell: partials (ratio to the fundamental, decay, weight) of a struck
// dome, rung by hammer blows at the given times and levels.
Signal RingBell(double length, double fundamental, const std::vector<Mode>& partials,
                const std::vector<std::pair<double, double>>& blows, double fadeOut) {
    Signal s(Samples(length));
    std::vector<Resonator> modes;
    for (const Mode& p : partials) modes.emplace_back(fundamental * p.frequency, p.decay);
    OnePoleLowPass hammer(3000);  // a blow lasts a fraction of a millisecond
    std::size_t next = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double x = 0;
        if (next < blows.size() && static_cast<int>(i) == Samples(blows[next].first)) x = blows[next++].second;
        const double excitation = hammer.Step(x);
        double y = 0;
        for (std::size_t k = 0; k < modes.size(); ++k) y += partials[k].weight * modes[k].Step(excitation);
        s[i] = y;
    }
    Finish(s, 1.0, 0.0005, fadeOut);
    return s;
}

// 7: an electric bell: the hammer chatters at about 20 blows a second for
// most of a second, then the gong rings out.
Signal StopBell() {
    std::vector<std::pair<double, double>> blows;
    Noise jitter(0xBE11u);
    for (int k = 0; k < 14; ++k) {
        const double at = 0.002 + k * 0.048 + 0.003 * jitter.Next();
        blows.emplace_back(std::max(0.0, at), 0.85 + 0.15 * jitter.Next());
    }
    Signal s = RingBell(1.1, 1020,
                        {{1.0, 0.28, 1.0}, {2.32, 0.16, 0.55}, {4.25, 0.08, 0.35}, {6.63, 0.04, 0.2}, {0.5, 0.2, 0.15}},
                        blows, 0.2);
    Finish(s, 0.7, 0.0005, 0.2);
    return s;
}

// 9: one light strike on a small bell.
Signal TeleprinterBell() {
    Signal s = RingBell(0.75, 2150, {{1.0, 0.28, 1.0}, {2.41, 0.12, 0.5}, {3.93, 0.05, 0.3}, {5.6, 0.025, 0.15}},
                        {{0.001, 1.0}}, 0.15);
    Finish(s, 0.6, 0.0005, 0.15);
    return s;
}

// The signal as 16-bit samples, clipped to full scale.
std::vector<std::int16_t> Quantised(const Signal& s) {
    std::vector<std::int16_t> samples;
    samples.reserve(s.size());
    for (double v : s) samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);  // a failure shows when writing
    if (!folder.empty() && folder.back() != '/') folder += '/';

    const std::pair<const char*, std::function<Signal()>> sounds[] = {
        {"Beep.wav", Beep},         {"Dial.wav", Dial},
        {"Print.wav", Print},       {"Space.wav", Space},
        {"Linefeed.wav", Linefeed}, {"C_return.wav", CarriageReturn},
        {"Bell.wav", StopBell},     {"TeleprinterBell.wav", TeleprinterBell},
    };
    int failures = 0;
    for (const auto& [name, make] : sounds) {
        const Signal s = make();
        if (!edsac::WriteWavFile(folder + name, kRate, 1, Quantised(s))) {
            std::fprintf(stderr, "make_sounds: cannot write %s%s\n", folder.c_str(), name);
            ++failures;
            continue;
        }
        std::printf("%s%s  %.3f s\n", folder.c_str(), name, static_cast<double>(s.size()) / kRate);
    }
    return failures == 0 ? 0 : 1;
}
