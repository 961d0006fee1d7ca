// The sound effects: which file each effect number plays, which
// settings let it be heard, and the entry point that hosts call from their
// Host::PlaySoundEffect.
#pragma once

#include <string>

#include "host/sound_effect_id.h"
#include "options/settings.h"

namespace edsac {

class SoundPlayer;

// The file name in the Sounds folder for an effect number (0 "Beep.wav",
// 1 "Dial.wav", 2 "Print.wav", 3 "Space.wav", 4 "Linefeed.wav",
// 5 "C_return.wav", 7 "Bell.wav", 9 "TeleprinterBell.wav"); nullptr for 6, 8
// and every other number.
const char* SoundEffectFileName(SoundEffectId effect);

// Whether the settings let the effect be heard: never without Settings.Sound;
// 2, 3, 4 and 5 need Settings.Teleprinter too, 7 needs Settings.StopBell;
// 0, 1 and 9 need only Settings.Sound; 6, 8 and any other number never.
bool SoundEffectAudible(SoundEffectId effect, const Settings& settings);

class SoundEffects {
public:
    // soundsFolder is ResourcesDir + "/Sounds". The settings and the player
    // must outlive this object; the settings are read on every Play.
    SoundEffects(const Settings& settings, std::string soundsFolder, SoundPlayer& player);

    // PlaySoundEffect: when the settings let the effect be heard, plays its
    // file and returns when it has ended; otherwise returns at once. Whether
    // the file could be played is not looked at.
    void Play(SoundEffectId effect);

    // The full path of the effect's file (empty for a number without one).
    std::string PathFor(SoundEffectId effect) const;

private:
    const Settings& settings_;
    std::string soundsFolder_;
    SoundPlayer& player_;
};

}  // namespace edsac
