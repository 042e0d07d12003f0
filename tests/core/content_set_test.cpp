// The built-in set, content/plants/content.toml read through the program's reader and mapped by the
// one mapping (src/test_content) into the forms' data: every list of the data window is the set's,
// entry by entry, in the places the forms read, and the set keeps what its first edition carried
// (its comments say what: the texts' blanks, the placeholder explanation lines, pictures 1 to 28).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_in_set.h"
#include "content/miv_danni.h"
#include "forms/picture/miv_graphika.h"
#include "shared/numbers.h"

namespace miv {
namespace {

// One list of the data window: its name, what the mapping must give from the set read, and the
// list the mapping gave.
struct ListCase {
    std::string name;
    std::vector<std::string> expected;
    const ContentList* mapped;
};

// The cases are named when the suite starts and read when one runs, so that a case of another
// suite reads no set.
std::vector<ListCase> listCases();

std::vector<std::string> listNames() {
    std::vector<std::string> names{"Danni0", "Danni1", "Danni2", "Danni3", "Otgowor0"};
    for (int n = 1; n <= 30; ++n) {
        names.push_back("Otgowor" + decimalText(n));
    }
    return names;
}

ListCase listCase(const std::string& name) {
    for (ListCase& list : listCases()) {
        if (list.name == name) {
            return list;
        }
    }
    return {name, {"(no such list)"}, nullptr};
}

std::vector<ListCase> listCases() {
    const content_set::ContentSet& set = testing::builtInSet();
    const MIV_danni& content = testing::builtInContent();
    const content_set::Layout& layout = set.layout;
    std::vector<std::string> flags{"Ima li obqsneniq"};
    for (int n = 1; n <= 41; ++n) {
        const bool raised =
            n <= static_cast<int>(set.itemSlots.size()) && set.itemSlots[n - 1].explained;
        flags.push_back(raised ? "1" : "0");
    }
    std::vector<ListCase> cases{
        {"Danni0", set.left, &content.Danni[kLeft]},
        {"Danni1", set.right, &content.Danni[kRight]},
        {"Danni2", {}, &content.Danni[2]},
        {"Danni3",
         {set.siteAddress + " " + set.title, decimalText(layout.width),
          decimalText(layout.leftListLeft), decimalText(layout.leftListWidth),
          decimalText(layout.rightListLeft), decimalText(layout.rightListWidth)},
         &content.Danni[kTitleAndLayout]},
        {"Otgowor0", flags, &content.Otgowor[kExplanationFlags]},
    };
    for (int n = 1; n <= 30; ++n) {
        cases.push_back(
            {"Otgowor" + decimalText(n), set.itemSlots.at(n - 1).explanation, &content.Otgowor[n]});
    }
    return cases;
}

class BuiltInSetList : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltInSetList, MappedEntryByEntryFromTheSetRead) {
    const ListCase list = listCase(GetParam());
    ASSERT_NE(list.mapped, nullptr) << list.name;
    ASSERT_EQ(list.mapped->count(), static_cast<int>(list.expected.size()));
    for (std::size_t i = 0; i < list.expected.size(); ++i) {
        EXPECT_EQ(list.mapped->entry(static_cast<int>(i)), list.expected[i]) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, BuiltInSetList, ::testing::ValuesIn(listNames()),
                         [](const auto& info) { return info.param; });

// The instruction's lines each end with CR LF, as the text box shows them.
TEST(BuiltInSet, InstructionIsTheLinesEndedWithCrLf) {
    const content_set::ContentSet& set = testing::builtInSet();
    ASSERT_EQ(set.instruction.size(), 7u);
    std::string expected;
    for (const std::string& line : set.instruction) {
        expected += line + "\r\n";
    }
    EXPECT_EQ(testing::builtInContent().Ukazanie, expected);
    // Lines 2, 4 and 6 end in one blank, which the reading keeps.
    for (int n : {2, 4, 6}) {
        EXPECT_EQ(set.instruction[n - 1].back(), ' ') << "line " << n;
    }
}

// What the first edition carried, as content.toml's comments state it: 23 pairs; five texts that
// end in one blank and one with two blanks after its comma; no item explained, every item 1 to 30
// with its twenty placeholder lines ("Otgowor n", then n nineteen times; item 6 ends in "5").
TEST(BuiltInSet, KeepsWhatTheFirstEditionCarried) {
    const content_set::ContentSet& set = testing::builtInSet();
    ASSERT_EQ(set.left.size(), 23u);
    ASSERT_EQ(set.right.size(), 23u);
    EXPECT_EQ(set.siteAddress, "miv-uchebni.example");
    for (int n : {10, 13}) {
        EXPECT_EQ(set.left[n - 1].back(), ' ') << "left " << n;
        EXPECT_NE(set.left[n - 1][set.left[n - 1].size() - 2], ' ') << "left " << n;
    }
    for (int n : {2, 7, 21}) {
        EXPECT_EQ(set.right[n - 1].back(), ' ') << "right " << n;
    }
    EXPECT_NE(set.left[11].find(",  "), std::string::npos);
    ASSERT_EQ(set.itemSlots.size(), 30u);
    for (int n = 1; n <= 30; ++n) {
        std::vector<std::string> lines{"Otgowor " + decimalText(n)};
        lines.resize(20, decimalText(n));
        if (n == 6) {
            lines[19] = "5";
        }
        EXPECT_EQ(set.itemSlots[n - 1].explanation, lines) << "item " << n;
        EXPECT_FALSE(set.itemSlots[n - 1].explained) << "item " << n;
    }
}

// Pictures 1 to 28 are carried, 29 and 30 are not; the picture window's boxes and flags say so.
TEST(BuiltInSet, PictureFlagsAndBoxesFollowTheSet) {
    const MIV_Graphika pictures(testing::builtInPictures());
    ASSERT_EQ(pictures.Spis_graf[0].count(), 31);
    EXPECT_EQ(pictures.Spis_graf[0].item(0), "Utochnenie dali ima grafika - 30 br");
    for (int k = 1; k <= 30; ++k) {
        const bool carried = k <= 28;
        EXPECT_EQ(testing::builtInSet().itemSlots[k - 1].picture.empty(), !carried) << k;
        EXPECT_EQ(testing::builtInPictures().hasPicture[k], carried) << "picture " << k;
        EXPECT_EQ(pictures.Spis_graf[0].item(k), carried ? "1" : "0") << "picture " << k;
        EXPECT_EQ(pictures.Graphika[k].picture(), carried ? k : 0) << "picture " << k;
    }
}

}  // namespace
}  // namespace miv
