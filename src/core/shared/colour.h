#pragma once

#include <cstdint>

namespace miv {

// A colour value: red in the low byte, green in the middle byte, blue in the high byte
// (red + 256 * green + 65536 * blue). 255 is pure red, 65280 pure green, 16777215 white.
using ColourValue = std::int32_t;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

constexpr ColourValue colourValue(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// Bits above bit 23 are ignored.
constexpr Rgb components(ColourValue colour) {
    return Rgb{colour & 255, (colour >> 8) & 255, (colour >> 16) & 255};
}

}  // namespace miv
