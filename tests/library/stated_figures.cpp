#include "stated_figures.h"

#include <algorithm>
#include <bit>
#include <string>

namespace edsac::library_test {

namespace {

constexpr std::int64_t kTwo34 = std::int64_t{1} << 34;

// 1.5 ms an order, 4.5 ms more for a multiplication, 20 ms more for a
// character read and 150 ms more for a character sent.
Figures Timed(int orders, int multiplications = 0, int read = 0, int sent = 0) {
    return {orders, 15 * orders + 45 * multiplications + 200 * read + 1500 * sent};
}

std::uint64_t Size(std::int64_t v) { return v < 0 ? std::uint64_t(-v) : std::uint64_t(v); }
int Ones(std::uint64_t v) { return std::popcount(v); }

// The decimal digits of u, most significant first ("0" for 0).
std::string Digits(std::uint64_t u) { return std::to_string(u); }
int DigitSum(const std::string& digits) {
    int sum = 0;
    for (char c : digits) sum += c - '0';
    return sum;
}

// The teleprinter codes the input routines test characters by: + and - are
// H's and N's.
constexpr std::string_view kCodes = "PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV";
constexpr int kPoint = 16, kF = 17, kPlus = 21, kMinus = 22;
int Code(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == '+') return kPlus;
    if (c == '-') return kMinus;
    return static_cast<int>(kCodes.find(c));
}

// Wrong input, read on to the next F: 1 order, 7 for each character from the
// wrong one up to that F (9 when its code lies above F's), 11 for the F and
// the way home. `rest` starts at the wrong character, already read.
Figures ReadOn(int orders, int multiplications, int read, std::string_view rest) {
    orders += 1;
    for (char c : rest) {
        if (Code(c) == kF) break;
        orders += Code(c) > kF ? 9 : 7;
        ++read;  // the next character
    }
    return Timed(orders + 11, multiplications, read);
}

}  // namespace

// 591 orders, 3 more for each 1 among the 35 binary digits of |q|; 2 fewer
// when d < 0, 5 more when n < 0, 3 more when their signs differ. 1.2015 s for
// n >= 0 and d > 0, 1.5 ms more or less for each order the signs add or take
// away. d = 0: 18 orders.
Figures D1(std::int64_t n, std::int64_t d) {
    if (d == 0) return Timed(18);
    const std::uint64_t q = Size(n) / Size(d);
    const int signs = -2 * (d < 0) + 5 * (n < 0) + 3 * ((n < 0) != (d < 0));
    return {591 + 3 * Ones(q) + signs, 12015 + 15 * signs};
}

// 376 orders, 1 more for each 1 among the 34 binary digits of the size of
// a/b cut down to 34 places, 1 more when the last of them is 1, 5 more when
// it is rounded up; 71 multiplications less one for each of those 1s.
// |a| >= |b|: 33 orders, 2 multiplications. For the signs: 2 fewer when a is
// negative, 2 fewer when b is, 3 more when they differ.
Figures D2(std::int64_t a, std::int64_t b) {
    const std::uint64_t sa = Size(a), sb = Size(b);
    const int signs = -2 * (a < 0) - 2 * (b < 0) + 3 * ((a < 0) != (b < 0));
    if (sa >= sb) return Timed(33 + signs, 2);
    std::uint64_t rest = sa, digits = 0;  // 35 binary places of sa / sb
    for (int i = 0; i < 35; ++i) {
        rest *= 2;
        const bool one = rest >= sb;
        digits = 2 * digits + one;
        if (one) rest -= sb;
    }
    const std::uint64_t cut = digits >> 1;
    const bool roundedUp = digits & 1;
    return Timed(376 + Ones(cut) + int(cut & 1) + 5 * roundedUp + signs, 71 - Ones(cut));
}

// x >= 0: 498 orders, 3 more for each 1 among the 34 binary digits of the
// root cut down to 34 places, 3 more when it is rounded up (when x exceeds
// (y + 2^-35)^2); 36 multiplications. x < 0: 11 orders.
Figures S1(std::int64_t x) {
    if (x < 0) return Timed(11);
    __extension__ typedef unsigned __int128 Wide;  // x 2^34 needs 68 bits
    const Wide scaled = Wide(x) << 34;             // y^2 <= x, in units of 2^-68
    std::uint64_t y = 0;
    for (int bit = 33; bit >= 0; --bit) {
        const std::uint64_t t = y | (std::uint64_t{1} << bit);
        if (Wide(t) * t <= scaled) y = t;
    }
    const bool roundedUp = (Wide(x) << 36) > Wide(2 * y + 1) * (2 * y + 1);
    return Timed(498 + 3 * Ones(y) + 3 * roundedUp, 36);
}

// 141 orders for -1/2 <= x < 1/2, 142 for the rest of the circle, 3 more
// where the sum is held; 9 multiplications.
Figures T1(std::int64_t x, bool held) {
    const bool inner = x >= -kTwo34 / 2 && x < kTwo34 / 2;
    return Timed((inner ? 141 : 142) + 3 * held, 9);
}

// 141 orders for -1 <= x < 0, 142 for 0 <= x < 1, 3 more where held.
Figures T2(std::int64_t x, bool held) { return Timed((x < 0 ? 141 : 142) + 3 * held, 9); }

Figures E1() { return Timed(202, 12); }

Figures M1(bool lastPass) { return Timed(lastPass ? 27 : 26); }

// 39 orders for a short entry, 40 for a long one; i < 0: 22; i >= e: 24.
Figures M2(int i, int entries, bool longEntries) {
    if (i < 0) return Timed(22);
    if (i >= entries) return Timed(24);
    return Timed(longEntries ? 40 : 39);
}

// 0: 110 orders (P w F) or 184 (P w D); any other number 104 or 178, 2 more
// for each digit, 8 more for each unit of their sum, 6 more when negative;
// 6 more for each space of the field. 4 multiplications (P w F) or 10
// (P w D); sent: the figure shift, the spaces, the sign and the digits.
Figures P1(std::int64_t value, int width, bool longNumber) {
    const std::string digits = Digits(Size(value));
    const int nd = static_cast<int>(digits.size());
    const bool negative = value < 0;
    const int spaces = std::max(0, width - nd - int(negative));
    const int orders =
        value == 0 ? (longNumber ? 184 : 110) : (longNumber ? 178 : 104) + 2 * nd + 8 * DigitSum(digits) + 6 * negative;
    return Timed(orders + 6 * spaces, longNumber ? 10 : 4, 0, 1 + spaces + negative + nd);
}

// 56 orders, 31 more for each place and 3 more for the point when there is
// one; among the first d decimals of the size, cut down: 2 more for each odd
// digit and 2 more again for each 9; when the rest rounds the last place up,
// 4 more and 6 more for each 9 at the end of those digits; 4 more for a
// negative number, 7 for -1. 2d multiplications; sent: the figure shift, the
// sign, the integer digit, the point and the d digits.
Figures P2(std::int64_t x, int places, bool longNumber) {
    const int bits = longNumber ? 34 : 16;
    const std::uint64_t one = std::uint64_t{1} << bits;
    const bool negative = x < 0;
    const int sent = 2 + negative + (places > 0) + places;
    int orders = 56 + 31 * places + 3 * (places > 0);
    if (x == -std::int64_t(one)) return Timed(orders + 7, 2 * places, 0, sent);
    std::uint64_t rest = Size(x);
    int odd = 0, nines = 0, endNines = 0;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        const int digit = static_cast<int>(rest >> bits);
        rest &= one - 1;
        odd += digit % 2;
        nines += digit == 9;
        endNines = digit == 9 ? endNines + 1 : 0;
    }
    orders += 2 * odd + 2 * nines + 4 * negative;
    if (2 * rest >= one) orders += 4 + 6 * endNines;
    return Timed(orders, 2 * places, 0, sent);
}

Figures P3() { return Timed(7, 0, 0, 2); }
Figures P4(int spaces) { return Timed(12 + 6 * spaces, 0, 0, spaces); }

// 9 orders to start; a + 14, a - 17; each digit 17 and a multiplication; the
// F 19, 16 after a minus sign. The wrong character, its reading included: at
// the start 8, 13 when its code lies above the signs'; after a sign 6; after
// a digit 8, 11 when its code lies above F's; a digit that takes the size
// past 2^34, 11; the F of a positive number of 2^34, 15. Then ReadOn.
Figures R1(std::string_view number) {
    enum class Place { Start, Sign, Digit } place = Place::Start;
    int orders = 9, multiplications = 0, read = 0;
    bool minus = false;
    std::uint64_t size = 0;
    for (std::size_t j = 0; j < number.size(); ++j) {
        const int c = Code(number[j]);
        ++read;
        int wrong;
        if (c <= 9) {
            ++multiplications;
            size = size * 10 + c;
            if (size <= std::uint64_t(kTwo34)) {
                orders += 17;
                place = Place::Digit;
                continue;
            }
            wrong = 11;
        } else if (place == Place::Start && (c == kPlus || c == kMinus)) {
            minus = c == kMinus;
            orders += minus ? 17 : 14;
            place = Place::Sign;
            continue;
        } else if (place == Place::Digit && c == kF) {
            if (minus || size < std::uint64_t(kTwo34)) return Timed(orders + (minus ? 16 : 19), multiplications, read);
            wrong = 15;
        } else if (place == Place::Start) {
            wrong = c > kMinus ? 13 : 8;
        } else if (place == Place::Sign) {
            wrong = 6;
        } else {
            wrong = c > kF ? 11 : 8;
        }
        return ReadOn(orders + wrong, multiplications, read, number.substr(j));
    }
    return {};  // no F: not a number
}

// 19 orders to start; a + 14, a - 17; the integer digit 15; the point 20 at
// the start, 17 after a sign, 16 after the integer digit; each digit after
// the point 33, 2 more when the binary digit it makes is 1; the F 10, 13
// straight after the integer digit. Then 18 for each of the 34 binary digits
// of the size not made while reading, 2 more for each 1 among them, 5 more
// when the size is rounded up, and 23 to finish: 2 more when the integer
// digit is 1, 1 more for a negative number, 7 more for a positive one held at
// 1 - 2^-34. Wrong input: the character found wrong, its reading included,
// costs 11 at the start (14 for a code between the point's and the signs',
// 13 above the signs'); an integer digit 2..9, 8; after a sign 8 (11 above
// the point's code); after the integer digit 6 for a digit, 8 below the
// point's code, 14 above F's; after a point with nothing before it 6; after
// a digit behind the point, or a point behind the integer digit, 8 (11 above
// F's code); a 15th digit behind the point 10. Then ReadOn.
Figures R2(std::string_view number) {
    enum class Place { Start, Sign, Integer, BarePoint, Fraction } place = Place::Start;
    int orders = 19, read = 0, integer = 0, k = 0;
    bool minus = false;
    std::uint64_t n = 0, fives = 1;  // the digits behind the point as a whole number; 5^k
    std::size_t j = 0;
    for (; j < number.size(); ++j) {
        const int c = Code(number[j]);
        ++read;
        int wrong = -1;
        const bool start = place == Place::Start || place == Place::Sign;
        if (c <= 9 && start) {
            if (c >= 2) {
                wrong = 8;
            } else {
                integer = c;
                orders += 15;
                place = Place::Integer;
            }
        } else if (c <= 9 && place == Place::Integer) {
            wrong = 6;
        } else if (c <= 9) {
            if (k == 14) {
                wrong = 10;
            } else {
                n = n * 10 + c;
                fives *= 5;
                ++k;
                orders += 33 + 2 * int((n / fives) & 1);
                place = Place::Fraction;
            }
        } else if (place == Place::Start) {
            if (c == kPoint) {
                orders += 20;
                place = Place::BarePoint;
            } else if (c == kPlus || c == kMinus) {
                minus = c == kMinus;
                orders += minus ? 17 : 14;
                place = Place::Sign;
            } else {
                wrong = c < kPoint ? 11 : c < kPlus ? 14 : 13;
            }
        } else if (place == Place::Sign) {
            if (c == kPoint) {
                orders += 17;
                place = Place::BarePoint;
            } else {
                wrong = c < kPoint ? 8 : 11;
            }
        } else if (place == Place::Integer) {
            if (c == kPoint) {
                orders += 16;
                place = Place::Fraction;
            } else if (c == kF) {
                orders += 13;
                break;
            } else {
                wrong = c < kPoint ? 8 : 14;
            }
        } else if (place == Place::BarePoint) {
            wrong = 6;
        } else if (c == kF) {
            orders += 10;
            break;
        } else {
            wrong = c < kF ? 8 : 11;
        }
        if (wrong >= 0) return ReadOn(orders + wrong, 0, read, number.substr(j));
    }
    if (j == number.size()) return {};  // no F: not a number
    // The size to 35 binary places: n / 10^k.
    std::uint64_t ten = 1;
    for (int i = 0; i < k; ++i) ten *= 10;
    std::uint64_t rest = n, size = 0;
    for (int i = 0; i < 35; ++i) {
        rest *= 2;
        size = 2 * size + (rest >= ten);
        if (rest >= ten) rest -= ten;
    }
    const std::uint64_t cut = size >> 1;
    const bool roundedUp = size & 1;
    const int onesLeft = Ones(cut) - Ones(cut >> (34 - k));
    orders += 18 * (34 - k) + 2 * onesLeft + 5 * roundedUp + 23 + 2 * (integer == 1);
    const bool held = !minus && (integer == 1 || cut + roundedUp == std::uint64_t(kTwo34));
    orders += minus ? 1 : 7 * held;
    return Timed(orders, 0, read);
}

namespace {

// Among the thousands, hundreds and tens of an address (or the ten-thousands
// down to the tens of PM2's number): the digits that are not 0, and the sum.
struct UpperDigits {
    int nonzero = 0;
    int sum = 0;
};
UpperDigits Upper(std::uint64_t k) {
    UpperDigits u;
    for (k /= 10; k > 0; k /= 10) {
        u.nonzero += k % 10 != 0;
        u.sum += static_cast<int>(k % 10);
    }
    return u;
}

}  // namespace

// With FIRST and LAST of one digit each; 9 orders and 38 ms more for each
// further digit.
Figures PostmortemStart(std::string_view code, int digits) {
    const int more = digits - 2;
    if (code == "PM1") return {8498 + 9 * more, 314880 + 380 * more};
    if (code == "PM2") return {6335 + 9 * more, 237010 + 380 * more};
    return {7423 + 9 * more, 277295 + 380 * more};
}

// PM1: 174 orders; PM2: 169, 1 more for a negative number; PM3: 152, 154 for
// a negative word, 156 for -1, 1 more for each odd digit among the five
// decimals printed. Then 4 more for each digit that is not 0 and 8 more for
// each unit among the thousands, hundreds and tens of the line's address
// (PM1: and of the order's address; PM2: and the ten-thousands down to the
// tens of the number's size). Sent: PM1 22, PM2 15, PM3 17 characters, one
// more for each of those digits that is not 0. PM3: 5 multiplications.
Figures PostmortemLine(std::string_view code, int address, std::int32_t word) {
    const std::int32_t value = word >= 65536 ? word - 131072 : word;
    const UpperDigits a = Upper(address);
    if (code == "PM1") {
        const UpperDigits o = Upper((word >> 1) & 1023);
        return Timed(174 + 4 * (a.nonzero + o.nonzero) + 8 * (a.sum + o.sum), 0, 0, 22 + a.nonzero + o.nonzero);
    }
    if (code == "PM2") {
        const UpperDigits v = Upper(Size(value));
        return Timed(169 + (value < 0) + 4 * (a.nonzero + v.nonzero) + 8 * (a.sum + v.sum), 0, 0,
                     15 + a.nonzero + v.nonzero);
    }
    // The five decimals, rounded to the nearest, a half going away from 0;
    // -1 prints as 1 and five 0s.
    const std::uint64_t decimals = value == -65536 ? 0 : (Size(value) * 200000 + 65536) / 131072;
    int odd = 0;
    for (std::uint64_t d = decimals, i = 0; i < 5; ++i, d /= 10) odd += (d % 10) % 2;
    const int sign = value >= 0 ? 152 : value == -65536 ? 156 : 154;
    return Timed(sign + odd + 4 * a.nonzero + 8 * a.sum, 5, 0, 17 + a.nonzero);
}

}  // namespace edsac::library_test
