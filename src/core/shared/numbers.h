#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace miv {

// Counts, positions and item numbers are 16-bit signed integers.
using int16 = std::int16_t;

// The decimal number at the start of a text: optional blanks, an optional sign, digits and an
// optional fraction. The empty text and a text that does not start with a number give 0.
double leadingNumber(std::string_view text);

// Nearest whole number, an exact half going to the even neighbour (12.5 -> 12, 37.5 -> 38).
double roundHalfToEven(double value);

// Rounds half to even and keeps the result within the 16-bit range.
int16 toInt16(double value);

// The leading-number conversion of a text read as a 16-bit integer.
int16 leadingInt16(std::string_view text);

// A text that is, as a whole, a whole decimal number (optional sign, digits, surrounding blanks);
// anything else (the empty text, "1x", "1.5") has no value.
std::optional<long> wholeTextNumber(std::string_view text);

// Decimal text of an integer: no blank, no sign for positive values, no leading zeros.
std::string decimalText(long value);

}  // namespace miv
