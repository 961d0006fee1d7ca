// The pieces the About and splash pictures are made of: a night backdrop,
// cabinets of glowing valves, the store's monitor tube with its green dots,
// and a strip of five-hole paper tape. Lengths are in picture pixels.
#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <vector>

class QPainter;

namespace edsac {

// A small generator of our own, so that the "random" details are the same
// with every standard library.
class ArtNoise {
public:
    explicit ArtNoise(std::uint32_t seed) : state_(seed) {}
    // 0 <= value < 1.
    double Next();

private:
    std::uint32_t state_;
};

void DrawBackdrop(QPainter& p, const QRectF& area);

// A row of valve cabinets filling `area`: dark frames, each with a grid of
// valves that glow with a brightness of their own.
void DrawCabinets(QPainter& p, const QRectF& area, int cabinets, std::uint32_t seed);

// The monitor tube showing `words` (17-bit store words, the even one of each
// pair first) in rows of two, as the machine shows a long tank: a 1 digit a
// large dot, a 0 digit a small one.
void DrawMonitor(QPainter& p, QPointF centre, double radius, const std::vector<std::uint32_t>& words);

// Paper tape from `from` to `to`, `width` across, punched with the five-bit
// `codes` and the small feed holes between the second and third channel.
void DrawTape(QPainter& p, QPointF from, QPointF to, double width, const std::vector<int>& codes);

}  // namespace edsac
