// The monitor tank displays: the large monitor showing one long tank of the
// store and the short tanks showing the sequence control, the order tank,
// the accumulator, the multiplier and the multiplicand, drawn as rows of
// dots into the machine window's working bitmap.
//
// Each display remembers what it drew last and draws only the digits that
// differ, so a refresh after an order that changed nothing costs only
// comparisons. The memories are indexed by screen position, not by store
// address: switching long tanks redraws only the digits in which the two
// tanks differ.
#pragma once

#include <array>
#include <cstdint>

#include "core/machine_state.h"
#include "display/geometry_values.h"
#include "display/register_places.h"

class QImage;

namespace edsac {

class PixelCanvas;
struct DotShape;

inline constexpr int kLongTankCount = 32;  // tanks 0..31
inline constexpr int kLongTankWords = 32;  // short words per tank

using LongTankMemory = std::array<std::int32_t, kLongTankWords>;
using RegisterValues = std::array<std::int32_t, kRegisterPartCount>;

// The register parts as the short tanks show them.
RegisterValues ShownRegisters(const MachineState& machine);

class MonitorDisplay {
public:
    // Starts on tank 0 with both memories at -1, no bitmap and the geometry
    // of 100 per cent.
    explicit MonitorDisplay(const MachineState& machine);

    // The window replaces its bitmap on every layout; drawing without one
    // only updates the memories.
    void SetBitmap(QImage* bitmap);
    void SetGeometry(const GeometryValues& geometry);

    // Draws the digits of the selected tank that differ from those drawn.
    void RefreshLongTank();
    // Draws the register digits that differ from those drawn.
    void RefreshShortTanks();
    // First showing: forget everything drawn and draw both displays.
    void InitDisplays();
    // After the bitmap was rebuilt from the picture: make every digit differ
    // from its memory, whatever the values, and draw both displays.
    void RedrawAllDisplays();
    // The store or the registers were cleared: the next refresh redraws
    // every digit that is 0.
    void LongTankStale();
    void RegistersStale();

    int SelectedLongTank() const { return selectedLongTank_; }
    // The tank selector's choice, clamped to 0..31; refreshes the monitor.
    void SelectLongTank(int tank);
    // One tank up or down, stopping at 31 and 0. Return whether the tank
    // changed (the window then updates its captions).
    bool LongTankUp();
    bool LongTankDown();

    // The Short Tanks switch. Off: the short tanks show all 0-digits (and
    // remember zeros) until it is on again, when they show the true values.
    void ShortTanksChanged(bool on);

    // Sets the pixels of one dot: digit 1 or 0, centred on (x, y).
    void DrawDot(int digit, int x, int y);

    const LongTankMemory& DrawnLongTank() const { return drawnLongTank_; }
    const RegisterValues& DrawnRegisters() const { return drawnRegisters_; }

private:
    void DrawLongTankWord(int address);
    void RefreshShortTanksFrom(const RegisterValues& values);
    void DrawDigits(const PixelCanvas& canvas, std::int32_t value, std::int32_t changed, int rightX, int y,
                    int digits) const;

    const MachineState& machine_;
    QImage* bitmap_ = nullptr;
    GeometryValues geometry_;
    const DotShape* dotShape_ = nullptr;
    RegisterPlaces registerPlaces_{};
    int selectedLongTank_ = 0;
    LongTankMemory drawnLongTank_{};
    RegisterValues drawnRegisters_{};
};

}  // namespace edsac
