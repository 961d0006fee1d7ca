/*
 * Decides whether an effect may sound, finds its file and hands the path to the player. Play asks
 * SoundEffectAudible first and builds the path through PathFor only when the answer is yes. The
 * two switches list the same effects, so a new one needs a case in both: with either missing, Play
 * returns without a sound.
 */
#include "sound/sound_effects.h"

#include <utility>

#include "sound/sound_player.h"

namespace edsac {

const char* SoundEffectFileName(SoundEffectId effect) {
    switch (effect) {
        case kSoundRefusal: return "Beep.wav";
        case kSoundDial: return "Dial.wav";
        case kSoundPrint: return "Print.wav";
        case kSoundSpace: return "Space.wav";
        case kSoundLineFeed: return "Linefeed.wav";
        case kSoundCarriageReturn: return "C_return.wav";
        case kSoundStopBell: return "Bell.wav";
        case kSoundTeleprinterBell: return "TeleprinterBell.wav";
        default: return nullptr;
    }
}

bool SoundEffectAudible(SoundEffectId effect, const Settings& settings) {
    if (!settings.Sound) return false;
    switch (effect) {
        case kSoundRefusal:
        case kSoundDial:
        case kSoundTeleprinterBell: return true;
        case kSoundPrint:
        case kSoundSpace:
        case kSoundLineFeed:
        case kSoundCarriageReturn: return settings.Teleprinter;
        case kSoundStopBell: return settings.StopBell;
        default: return false;
    }
}

SoundEffects::SoundEffects(const Settings& settings, std::string soundsFolder, SoundPlayer& player)
    : settings_(settings), soundsFolder_(std::move(soundsFolder)), player_(player) {}

std::string SoundEffects::PathFor(SoundEffectId effect) const {
    const char* name = SoundEffectFileName(effect);
    if (name == nullptr) return {};
    std::string path = soundsFolder_;
    // The separator is added only when needed: "Sounds" and "Sounds/" both give "Sounds/Beep.wav".
    // An empty folder gets none, so the name stays relative instead of becoming "/Beep.wav" at the
    // root.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

void SoundEffects::Play(SoundEffectId effect) {
    if (!SoundEffectAudible(effect, settings_)) return;
    const std::string path = PathFor(effect);
    if (path.empty()) return;
    (void)player_.Play(path);
}

}  // namespace edsac
