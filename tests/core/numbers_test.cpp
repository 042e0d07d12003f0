/*
 * Checks the number helpers and the colour packing. leadingNumber reads an optional sign, digits
 * and a fraction at the start of a text after blanks, and gives 0 when no number starts the text.
 * leadingInt16 clamps that value to the int16 range. wholeTextNumber accepts a text only when,
 * blanks aside, all of it is an integer that fits; otherwise it gives no value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shared/colour.h"
#include "shared/numbers.h"

namespace miv {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"23", 23},
        {"11250", 11250}, {"12abc", 12},
        {"abc", 0},       {"x12", 0},
        {" 7", 7},        {"-1", -1},
        {"+4", 4},        {"3.5", 3.5},
        {"1 2", 1},       {"-", 0},
        {"0", 0},         {"Utochnenie dali ima grafika - 30 br", 0},
    };
    for (const auto& c : cases) {
        // "1 2" reads 1, because the number ends at the first blank after it.
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, RoundsHalfToEvenAndStaysWithin16Bits) {
    // Exact halves go to the even neighbour, 12.5 to 12 and 37.5 to 38; other fractions go to the
    // nearest whole number.
    EXPECT_DOUBLE_EQ(roundHalfToEven(12.5), 12);
    EXPECT_DOUBLE_EQ(roundHalfToEven(37.5), 38);
    EXPECT_DOUBLE_EQ(roundHalfToEven(4.35), 4);
    EXPECT_DOUBLE_EQ(roundHalfToEven(95.65), 96);
    EXPECT_EQ(leadingInt16("22"), 22);
    // Out-of-range texts clamp to the int16 limits rather than wrapping.
    EXPECT_EQ(leadingInt16("99999"), std::numeric_limits<int16>::max());
    EXPECT_EQ(leadingInt16("-99999"), std::numeric_limits<int16>::min());
}

TEST(WholeTextNumber, AcceptsOnlyTextsThatAreWholeNumbers) {
    EXPECT_EQ(wholeTextNumber("1"), 1);
    EXPECT_EQ(wholeTextNumber("0"), 0);
    EXPECT_EQ(wholeTextNumber("-1"), -1);
    EXPECT_EQ(wholeTextNumber(" 5 "), 5);
    for (const char* text :
         {"", "Utochnenie dali ima grafika - 30 br", "1x", "1.5", "-", "99999999999999999999999"}) {
        EXPECT_FALSE(wholeTextNumber(text).has_value()) << '"' << text << '"';
    }
}

TEST(ColourValue, SplitsAndComposesComponents) {
    // The value packs red + 256 * green + 65536 * blue: 128 + 256 * 255 = 65408.
    EXPECT_EQ(colourValue(128, 255, 0), 65408);
    EXPECT_EQ(components(16777215), (Rgb{255, 255, 255}));
    // The lowest byte is red, so 8 is red 8 with no green or blue.
    EXPECT_EQ(components(8), (Rgb{8, 0, 0}));
    EXPECT_EQ(components(0x7F000080), (Rgb{128, 0, 0}));  // bits above 23 are ignored
}

}  // namespace
}  // namespace miv
