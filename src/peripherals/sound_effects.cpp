/*
 * Turns an effect number into a sound file's path and plays it when the settings allow. Play
 * checks audibility first, then builds the path and hands it to the player, whose answer is
 * ignored.
 */
#include "peripherals/sound_effects.h"

#include <utility>

#include "peripherals/sound_player.h"

namespace edsac {

const char* SoundEffectFileName(int effect) {
    switch (effect) {
        case 0: return "Beep.wav";
        case 1: return "Dial.wav";
        case 2: return "Print.wav";
        case 3: return "Space.wav";
        case 4: return "Linefeed.wav";
        case 5: return "C_return.wav";
        case 7: return "Bell.wav";
        case 9: return "TeleprinterBell.wav";
        default: return nullptr;
    }
}

// Sound off silences everything. Effect 9 needs nothing more, so it is heard even with Teleprinter
// off, unlike effects 2 to 5.
bool SoundEffectAudible(int effect, const Settings& settings) {
    if (!settings.Sound) return false;
    switch (effect) {
        case 0:
        case 1:
        case 9:
            return true;
        case 2:
        case 3:
        case 4:
        case 5:
            return settings.Teleprinter;
        case 7:
            return settings.StopBell;
        default:
            return false;
    }
}

SoundEffects::SoundEffects(const Settings& settings, std::string soundsFolder, SoundPlayer& player)
    : settings_(settings), soundsFolder_(std::move(soundsFolder)), player_(player) {}

std::string SoundEffects::PathFor(int effect) const {
    const char* name = SoundEffectFileName(effect);
    if (name == nullptr) return {};
    std::string path = soundsFolder_;
    // An empty folder gets no slash, so the name stays relative instead of pointing at the root.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

void SoundEffects::Play(int effect) {
    if (!SoundEffectAudible(effect, settings_)) return;
    const std::string path = PathFor(effect);
    if (path.empty()) return;
    (void)player_.Play(path);
}

}  // namespace edsac
