/*
 * Parses and formats numbers read from texts. leadingNumber reads as much of a number as the text
 * starts with and never fails, while wholeTextNumber accepts only a text that is one whole number
 * and gives no value for anything else, overflow included. toInt16 rounds half to even and clamps
 * into the 16-bit range, and leadingInt16 runs it on leadingNumber's result.
 */
#include "shared/numbers.h"

#include <cmath>
#include <limits>

namespace miv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    return pos;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t pos = skipBlanks(text, 0);
    double sign = 1.0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        sign = text[pos] == '-' ? -1.0 : 1.0;
        ++pos;
    }
    double value = 0.0;
    // Digits build the value left to right: "12.5" gives 1, then 12, before the fraction is read.
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        value = value * 10.0 + (text[pos] - '0');
    }
    if (pos < text.size() && text[pos] == '.') {
        double scale = 0.1;
        // Each fraction digit weighs a tenth of the one before: ".25" adds 0.2 then 0.05; a lone
        // "." adds nothing.
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) {
            value += (text[pos] - '0') * scale;
            scale /= 10.0;
        }
    }
    return sign * value;
}

double roundHalfToEven(double value) {
    // std::nearbyint follows the current floating-point rounding mode, which by default rounds
    // half to even.
    return std::nearbyint(value);
}

int16 toInt16(double value) {
    const double rounded = roundHalfToEven(value);
    if (!(rounded >= std::numeric_limits<int16>::min())) {  // also catches NaN
        return std::numeric_limits<int16>::min();
    }
    // 40000.4 rounds to 40000 and is clamped to 32767.
    if (rounded > std::numeric_limits<int16>::max()) {
        return std::numeric_limits<int16>::max();
    }
    return static_cast<int16>(rounded);
}

int16 leadingInt16(std::string_view text) {
    return toInt16(leadingNumber(text));
}

std::optional<long> wholeTextNumber(std::string_view text) {
    std::size_t pos = skipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t firstDigit = pos;
    long value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        // Stops before value * 10 + 9 could pass the largest long, so too many digits give no
        // value instead of overflowing.
        if (value > (std::numeric_limits<long>::max() - 9) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (text[pos] - '0');
    }
    // No digit after the sign ("-" alone), or anything but blanks after the digits, gives no
    // value.
    if (pos == firstDigit || skipBlanks(text, pos) != text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string decimalText(long value) {
    return std::to_string(value);
}

}  // namespace miv
