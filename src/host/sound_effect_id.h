// The sound effects the machine and its peripherals ask the host to play.
// The numbers are those of the effects' files (see SoundEffectFileName); 6
// and 8 name none.
#pragma once

namespace edsac {

enum SoundEffectId : int {
    kSoundRefusal = 0,
    kSoundDial = 1,
    kSoundPrint = 2,
    kSoundSpace = 3,
    kSoundLineFeed = 4,
    kSoundCarriageReturn = 5,
    kSoundStopBell = 7,
    kSoundTeleprinterBell = 9,
};

}  // namespace edsac
