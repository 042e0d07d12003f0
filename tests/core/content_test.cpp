/*
 * Checks the built-in content record read through testing::builtInContent(): the two 23-entry
 * lists of paired texts, the six-entry title and layout list, the explanation flags and line
 * lists, and the instruction text. Every case reads the content through content(), so the suite
 * reads nothing until one of its cases runs. Expected texts are compared byte for byte, keeping
 * their trailing and doubled blanks, because other suites compare pair lines and explanation lines
 * built from these same texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_in_set.h"
#include "content/miv_danni.h"

namespace miv {
namespace {

// Read when a case first asks, not when the suite starts: a case of another suite reads nothing.
const MIV_danni& content() {
    return testing::builtInContent();
}

TEST(BuiltInContent, HoldsTheTwentyThreePairsExactly) {
    // ASSERT rather than EXPECT, because the entry checks below index up to 23 and would report
    // confusing failures if the counts were wrong.
    ASSERT_EQ(content().Danni[kLeft].count(), 23);
    ASSERT_EQ(content().Danni[kRight].count(), 23);
    // Entry n on the left pairs with entry n on the right, and the form's item number is entry
    // index plus one: item 1 is entry 0.
    EXPECT_EQ(content().Danni[kLeft].entry(0), "Черен глог");
    EXPECT_EQ(content().Danni[kRight].entry(0), "Crataegus pentagyna");
    EXPECT_EQ(content().Danni[kLeft].entry(21), "Алое, сабур");
    EXPECT_EQ(content().Danni[kRight].entry(22), "Paeonia");
    // Trailing and doubled blanks are part of the texts.
    EXPECT_EQ(content().Danni[kLeft].entry(9), "Гръмотрън ");
    EXPECT_EQ(content().Danni[kLeft].entry(12), "Невен ");
    EXPECT_EQ(content().Danni[kLeft].entry(11), "Обикновен,  бял пелин");
    EXPECT_EQ(content().Danni[kRight].entry(1), "Trifolium pratense ");
    EXPECT_EQ(content().Danni[kRight].entry(6), "Tanacetum vulgare ");
    EXPECT_EQ(content().Danni[kRight].entry(20), "Vaccinium myrtillus ");
    // Reading one past the last entry gives the empty text rather than failing.
    EXPECT_EQ(content().Danni[kLeft].entry(23), "");  // past the end
    // Index 2 is checked by number, not by a named constant; its list has no entries.
    EXPECT_EQ(content().Danni[2].count(), 0);         // Danni(2) is not used
}

TEST(BuiltInContent, TitleAndLayoutNumbers) {
    const ContentList& layout = content().Danni[kTitleAndLayout];
    ASSERT_EQ(layout.count(), 6);
    // The title starts with the site address of the built-in set, so it changes whenever that
    // address changes.
    EXPECT_EQ(layout.entry(kTitle),
              testing::builtInSet().siteAddress + " MIV по Биология - билки в България");
    // Layout values are kept as decimal texts, so they are compared as strings.
    EXPECT_EQ(layout.entry(kOuterWidth), "11250");
    EXPECT_EQ(layout.entry(kLeftListLeft), "120");
    EXPECT_EQ(layout.entry(kLeftListWidth), "3535");
    // The right list starts at 3760, after the left list's end at 120 + 3535 = 3655.
    EXPECT_EQ(layout.entry(kRightListLeft), "3760");
    EXPECT_EQ(layout.entry(kRightListWidth), "5575");
}

TEST(BuiltInContent, ExplanationFlagsAndLines) {
    const ContentList& flags = content().Otgowor[kExplanationFlags];
    // Entry 0 is a heading and entries 1 to 41 are one flag per item. All flags are "0" in the
    // built-in content, so by default no item gets extra explanation lines.
    ASSERT_EQ(flags.count(), 42);
    EXPECT_EQ(flags.entry(0), "Ima li obqsneniq");
    for (int n = 1; n <= 41; ++n) {
        EXPECT_EQ(flags.entry(n), "0") << n;
    }
    EXPECT_EQ(flags.entry(42), "");
    // Line lists are indexed by item number. List n has 20 entries: the heading "Otgowor n"
    // followed by 19 lines.
    for (int n : {1, 6, 30}) {
        const ContentList& lines = content().Otgowor[n];
        ASSERT_EQ(lines.count(), 20) << n;
        EXPECT_EQ(lines.entry(0), "Otgowor " + std::to_string(n));
        EXPECT_EQ(lines.entry(1), std::to_string(n));
        EXPECT_EQ(lines.entry(18), std::to_string(n));
    }
    EXPECT_EQ(content().Otgowor[1].entry(19), "1");
    // The last line of a list need not repeat its number. List 6 ends in "5", which
    // explanations_test expects at the end of item 6's text.
    EXPECT_EQ(content().Otgowor[6].entry(19), "5");
}

TEST(BuiltInContent, InstructionHasSevenCrLfLinesWithTheirTrailingBlanks) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass cuts the text at the next CR LF and moves start just past the two separator bytes.
    for (std::size_t end; (end = content().Ukazanie.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(content().Ukazanie.substr(start, end - start));
    }
    // If start equals the size, nothing follows the last CR LF.
    EXPECT_EQ(start, content().Ukazanie.size());  // the last line ends in CR LF too
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Това е релационен тест.");
    for (int i = 0; i < 7; ++i) {
        // No bare LF is left inside a line, so every break in the text is a CR LF pair.
        EXPECT_EQ(lines[i].find('\n'), std::string::npos);
        // Lines with an odd index (the 2nd, 4th and 6th) end in a blank; the others do not.
        EXPECT_EQ(lines[i].back() == ' ', i % 2 == 1) << "line " << i + 1;
    }
    EXPECT_EQ(lines[6],
              "брой верни комбинации. Липсата на комбинация се отчита като грешен отговор");
}

}  // namespace
}  // namespace miv
