#include "display/monitor_display.h"

#include <algorithm>

#include "display/dot_shape.h"
#include "display/pixel_canvas.h"

namespace edsac {

namespace {

constexpr int kEvenWordDigits = 18;  // 17 bits and the sandwich digit
constexpr int kOddWordDigits = 17;

void PlotDot(const PixelCanvas& canvas, const DotShape& shape, int digit, int x, int y) {
    const QRgb digitColour = digit != 0 ? kLimeGreen : kBlack;
    for (int p = 0; p < shape.count; ++p) {
        const DotPixel& pixel = shape.pixels[p];
        canvas.Set(x + pixel.dx, y + pixel.dy, pixel.alwaysGreen ? kLimeGreen : digitColour);
    }
}

// The dots that differ from those drawn. A memory marked stale (-1, which
// no word or register part can hold) knows nothing of what is drawn: every
// dot is drawn, ones and zeros alike, whatever the value.
std::int32_t DotsToDraw(std::int32_t value, std::int32_t drawn) { return drawn < 0 ? ~0 : value ^ drawn; }

}  // namespace

RegisterValues ShownRegisters(const MachineState& machine) {
    return {machine.OrderAddress,    machine.OrderTank,      machine.Accumulator[0], machine.Accumulator[1],
            machine.Accumulator[2],  machine.Accumulator[3], machine.Multiplier[0],  machine.Multiplier[1],
            machine.Multiplicand[0], machine.Multiplicand[1]};
}

MonitorDisplay::MonitorDisplay(const MachineState& machine) : machine_(machine) {
    SetGeometry(GeometryValues{});
    LongTankStale();
    RegistersStale();
}

void MonitorDisplay::SetBitmap(QImage* bitmap) { bitmap_ = bitmap; }

void MonitorDisplay::SetGeometry(const GeometryValues& geometry) {
    geometry_ = geometry;
    dotShape_ = &DotShapeFor(geometry.ScaleFactor);
    registerPlaces_ = PlaceRegisters(geometry);
}

void MonitorDisplay::DrawDigits(const PixelCanvas& canvas, std::int32_t value, std::int32_t changed, int rightX, int y,
                                int digits) const {
    const int pitch = geometry_.DotPitch;
    for (int k = 0; k < digits; ++k) {
        if ((changed >> k) & 1) PlotDot(canvas, *dotShape_, (value >> k) & 1, rightX - k * pitch, y);
    }
}

void MonitorDisplay::DrawLongTankWord(int address) {
    const int i = address % kLongTankWords;
    const std::int32_t word = machine_.Store[address];
    const std::int32_t old = drawnLongTank_[i];
    if (word == old) return;

    const int y = geometry_.LongTankBaseY - (i / 2) * geometry_.LongTankRowPitch;
    const bool even = i % 2 == 0;
    // The odd word stands left of the even one, so that each row reads as
    // one long word with the sandwich digit between the halves.
    const int rightX =
        even ? geometry_.LongTankRightX : geometry_.LongTankRightX - kEvenWordDigits * geometry_.DotPitch;
    const PixelCanvas canvas(bitmap_);
    DrawDigits(canvas, word, DotsToDraw(word, old), rightX, y, even ? kEvenWordDigits : kOddWordDigits);
    drawnLongTank_[i] = word;
}

void MonitorDisplay::RefreshLongTank() {
    const int first = kLongTankWords * selectedLongTank_;
    for (int a = first; a < first + kLongTankWords; ++a) DrawLongTankWord(a);
}

void MonitorDisplay::RefreshShortTanksFrom(const RegisterValues& values) {
    for (int part = 0; part < kRegisterPartCount; ++part) {
        const std::int32_t value = values[part];
        const std::int32_t old = drawnRegisters_[part];
        if (value == old) continue;
        const RegisterPlace& place = registerPlaces_[part];
        const PixelCanvas canvas(bitmap_);
        DrawDigits(canvas, value, DotsToDraw(value, old), place.rightX, place.y, place.digits);
        drawnRegisters_[part] = value;
    }
}

void MonitorDisplay::RefreshShortTanks() { RefreshShortTanksFrom(ShownRegisters(machine_)); }

void MonitorDisplay::LongTankStale() { drawnLongTank_.fill(-1); }

void MonitorDisplay::RegistersStale() { drawnRegisters_.fill(-1); }

void MonitorDisplay::InitDisplays() {
    LongTankStale();
    RegistersStale();
    RefreshLongTank();
    RefreshShortTanks();
}

void MonitorDisplay::RedrawAllDisplays() {
    for (std::int32_t& cell : drawnLongTank_) cell = ~cell;
    for (std::int32_t& part : drawnRegisters_) part = ~part;
    RefreshLongTank();
    RefreshShortTanks();
}

void MonitorDisplay::SelectLongTank(int tank) {
    selectedLongTank_ = std::clamp(tank, 0, kLongTankCount - 1);
    RefreshLongTank();
}

bool MonitorDisplay::LongTankUp() {
    if (selectedLongTank_ >= kLongTankCount - 1) return false;
    ++selectedLongTank_;
    RefreshLongTank();
    return true;
}

bool MonitorDisplay::LongTankDown() {
    if (selectedLongTank_ <= 0) return false;
    --selectedLongTank_;
    RefreshLongTank();
    return true;
}

void MonitorDisplay::ShortTanksChanged(bool on) {
    if (on) {
        RefreshShortTanks();
    } else {
        // Show every part as 0 without touching the machine: drawing from a
        // zero snapshot leaves the same screens and memories as zeroing the
        // registers, drawing them and putting the true values back.
        RefreshShortTanksFrom(RegisterValues{});
    }
}

void MonitorDisplay::DrawDot(int digit, int x, int y) {
    PlotDot(PixelCanvas(bitmap_), *dotShape_, digit != 0 ? 1 : 0, x, y);
}

}  // namespace edsac
