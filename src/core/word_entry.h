// A store word typed by its user, read back into the word: an order such as
// "A 5 F" or "T100D", an integer such as "-3" or "65535", or a fraction such
// as "0.25" or "-0.5". The store view's cells take what this reads; the
// texts it shows (word_text.h) read back to the same words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace edsac {

struct WordEntry {
    bool ok = false;
    std::int32_t word = 0;  // a short word, 17 bits
    std::string error;      // why the text could not be read, when !ok
};

// An order is a function letter (any case), an address 0..1023 (none reads
// as 0) and the length letter of the initial orders selected (F or D under
// Initial Orders 2, S or L under 1), spaces anywhere between. An integer is
// -65536..65535; a fraction, with a decimal point, is -1 up to but not
// including 1, rounded to the nearest 2^-16.
WordEntry ReadWordEntry(std::string_view text, int initialOrders);

}  // namespace edsac
