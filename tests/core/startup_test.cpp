/*
 * Checks what Form_Load gives the main window from the built-in content: the caption, width and
 * list geometry from the title-and-layout list, the numbering tables, the sorted and numbered item
 * lists, the first selections with their thumbnail, and the starting state of the buttons, label
 * and verdict box. Other-content tests cover different list sizes, a temporary content set and
 * layout numbers without a leading digit. WorkingLists fills lists by hand to test Ostawashti,
 * Razreshi_ocenka and Nomerirai on their own, and the last test checks the exit menu through a
 * recording host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "built_in_set.h"
#include "content_fixture.h"
#include "forms/main/miv.h"
#include "layout_limits.h"
#include "recording_host.h"

namespace miv {
namespace {

class StartUp : public ::testing::Test {
  protected:
    StartUp() { form.Form_Load(); }
    testing::SetForm form;
};

TEST_F(StartUp, WindowTakesCaptionWidthAndListGeometryFromTheContent) {
    EXPECT_EQ(form.form.caption(), testing::builtInContent().Danni[kTitleAndLayout].entry(kTitle));
    EXPECT_EQ(form.form.outerWidth(), 11250);
    EXPECT_EQ(form.Slowo[kLeft].geometry(), (Rect{120, 480, 3535, 2055}));
    EXPECT_EQ(form.Slowo[kRight].geometry(), (Rect{3760, 480, 5575, 2055}));
    EXPECT_EQ(form.Slowo[kPairs].geometry(), (Rect{840, 2640, 9375, 1485}));
    EXPECT_EQ(form.Prowerka[kTextBox].text(), testing::builtInContent().Ukazanie);
}

// A test's layout moves only the two item lists and the window's width: every other control keeps
// its place, and the narrowest window a layout may ask for is where the rightmost of them ends.
TEST_F(StartUp, TheNarrowestPlayableWindowHoldsEveryFixedControl) {
    std::vector<Rect> fixed{
        form.Slowo[kPairs].geometry(), form.Ndapis.geometry(), form.Prowerka[kTextBox].geometry(),
        form.Prowerka[kVerdictBox].geometry(), form.Grafika[kThumbnail].geometry()};
    for (const CommandButton& button : form.Uprawl) {
        fixed.push_back(button.geometry());
    }
    int right = 0;
    for (const Rect& rect : fixed) {
        right = std::max(right, rect.left + rect.width);
    }
    // The rightmost edge of the fixed controls is exactly the smallest width a layout may ask for.
    EXPECT_EQ(right, layout::kMinWindowWidth);
    EXPECT_LE(form.form.outerWidth(), layout::kMaxWindowWidth);
    EXPECT_GE(form.form.outerWidth(), layout::kMinWindowWidth);
}

TEST_F(StartUp, BuildsNumberingTablesAndNumbersTheSortedLists) {
    EXPECT_EQ(form.Nastroiki.count(), 1);
    EXPECT_EQ(form.Nastroiki.item(0), "23");
    for (int table : {kLeftNumbering, kRightNumbering}) {
        // Each table holds 1..23 twice, that is 2 x 23 = 46 lines.
        ASSERT_EQ(form.dum_N[table].count(), 46);
        EXPECT_EQ(form.dum_N[table].item(0), "1");
        EXPECT_EQ(form.dum_N[table].item(22), "23");
        EXPECT_EQ(form.dum_N[table].item(23), "1");
        EXPECT_EQ(form.dum_N[table].item(45), "23");
    }
    ASSERT_EQ(form.Slowo[kLeft].count(), 23);
    ASSERT_EQ(form.dum_N[kLeft].count(), 23);
    ASSERT_EQ(form.dum_N[kRight].count(), 23);
    EXPECT_EQ(form.Slowo[kLeft].item(0), "Алое, сабур");
    // After sorting, the first left text is content entry 22; dum_N[kLeft] keeps each shown text's
    // content number.
    EXPECT_EQ(form.dum_N[kLeft].item(0), "22");
    EXPECT_EQ(form.Slowo[kRight].item(0), "Aconitum");
    EXPECT_EQ(form.dum_N[kRight].item(0), "8");
    // Every visible text carries its own content number.
    const MIV_danni& content = testing::builtInContent();
    for (int side = kLeft; side <= kRight; ++side) {
        for (int i = 0; i < 23; ++i) {
            const int n = std::stoi(form.dum_N[side].item(i));
            // Content numbers count from 1, so number n is entry n - 1.
            EXPECT_EQ(content.Danni[side].entry(n - 1), form.Slowo[side].item(i));
        }
    }
    EXPECT_EQ(form.Slowo[kPairs].count(), 0);
    EXPECT_EQ(form.dum_N[kPairLeftNumbers].count(), 0);
    EXPECT_EQ(form.dum_N[kPairRightNumbers].count(), 0);
}

TEST_F(StartUp, SelectsTheFirstEntriesAndShowsTheirThumbnail) {
    EXPECT_EQ(form.Slowo[kLeft].listIndex(), 0);
    EXPECT_EQ(form.dum_N[kLeft].listIndex(), 0);
    EXPECT_EQ(form.Slowo[kRight].listIndex(), 0);
    EXPECT_EQ(form.dum_N[kRight].listIndex(), 0);
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), -1);
    // The current item follows the first left selection's number.
    EXPECT_EQ(form.Tekusht_nomer, 22);
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 22);
    ASSERT_NE(form.pictureWindow(), nullptr);
    EXPECT_FALSE(form.pictureWindow()->window.shown());
}

TEST_F(StartUp, ButtonsLabelAndVerdictBoxAreInTheirStartingState) {
    EXPECT_TRUE(form.Uprawl[kIzbrah].enabled());
    EXPECT_TRUE(form.Uprawl[kWyrni].enabled());
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());
    EXPECT_TRUE(form.Uprawl[kObqsni].enabled());
    EXPECT_EQ(form.Ndapis.caption(), "Оставащи:");
    EXPECT_FALSE(form.Prowerka[kVerdictBox].visible());
    EXPECT_EQ(form.Werni, 0);
    EXPECT_EQ(form.Uprawl[kOceni].caption(), "Оцени");
    EXPECT_EQ(form.Uprawl[kOceni].backColour(), colourValue(192, 192, 255));
}

TEST(StartUpOtherContent, CorrectCombinationsAreTheSmallerCount) {
    for (auto [left, right] : {std::pair{23, 25}, std::pair{25, 23}, std::pair{1, 1}}) {
        const MIV_danni content = testing::makeContent(left, right);
        testing::SetForm form(content);
        form.Form_Load();
        // Example: 23 left and 25 right give "23"; the numbering tables still take twice each
        // side's own count.
        EXPECT_EQ(form.Nastroiki.item(0), std::to_string(std::min(left, right)));
        EXPECT_EQ(form.dum_N[kLeftNumbering].count(), 2 * left);
        EXPECT_EQ(form.dum_N[kRightNumbering].count(), 2 * right);
        EXPECT_EQ(form.Slowo[kRight].count(), right);
    }
}

// A form keeps its own copy of the content set: one given as a temporary must not dangle (the
// sanitizer build reads freed memory otherwise).
TEST(StartUpOtherContent, TheFormKeepsAContentSetGivenAsATemporary) {
    // The temporary dies at the end of this statement, before Form_Load reads the content.
    testing::SetForm form(testing::makeContent(3, 4));
    form.Form_Load();
    EXPECT_EQ(form.content().Danni[kRight].entry(3), "R4");
    EXPECT_EQ(form.Slowo[kLeft].items(), (std::vector<std::string>{"Л1", "Л2", "Л3"}));
    EXPECT_EQ(form.Nastroiki.item(0), "3");
}

TEST(StartUpOtherContent, LayoutNumberThatDoesNotStartWithADigitGivesZero) {
    MIV_danni content = testing::builtInContent();
    content.Danni[kTitleAndLayout] =
        std::vector<std::string>{"Заглавие", "x11250", "120", "", "abc"};
    testing::SetForm form(content);
    form.Form_Load();
    EXPECT_EQ(form.form.caption(), "Заглавие");
    EXPECT_EQ(form.form.outerWidth(), 0);
    EXPECT_EQ(form.Slowo[kLeft].geometry().left, 120);
    EXPECT_EQ(form.Slowo[kLeft].geometry().width, 0);
    EXPECT_EQ(form.Slowo[kRight].geometry().left, 0);
    EXPECT_EQ(form.Slowo[kRight].geometry().width, 0);  // missing entry
}

// The working-list procedures on lists set up by hand.
class WorkingLists : public ::testing::Test {
  protected:
    static void fill(ItemList& list, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.addItem("x" + std::to_string(i));
        }
    }
    testing::SetForm form;
};

TEST_F(WorkingLists, OstawashtiShowsTheSmallerCount) {
    for (auto [left, right, shown] :
         {std::tuple{22, 23, "Остават: 22"}, std::tuple{0, 2, "Остават: 0"},
          std::tuple{5, 5, "Остават: 5"}}) {
        fill(form.Slowo[kLeft], left);
        fill(form.Slowo[kRight], right);
        form.Ostawashti();
        EXPECT_EQ(form.Ndapis.caption(), shown);
    }
}

TEST_F(WorkingLists, RazreshiOcenkaEnablesGradingAtThreeTimesTheRightItemsLeft) {
    for (auto [pairs, rightLeft, enabled] :
         {std::tuple{17, 6, false}, std::tuple{18, 5, true}, std::tuple{23, 0, true},
          std::tuple{0, 0, true}, std::tuple{14, 5, false}, std::tuple{15, 5, true}}) {
        fill(form.Slowo[kPairs], pairs);
        fill(form.Slowo[kRight], rightLeft);
        form.Razreshi_ocenka();
        EXPECT_EQ(form.Uprawl[kOceni].enabled(), enabled)
            << pairs << " pairs, " << rightLeft << " left";
    }
}

TEST_F(WorkingLists, NomeriraiMatchesTextsExactlyAndStopsPastTheContent) {
    // The fixture skips Form_Load, so Zaredi_nomera is called here, before Nomerirai.
    form.Zaredi_nomera();
    for (const char* text : {"Гръмотрън ", "Гръмотрън", "", "Невен "}) {
        form.Slowo[kLeft].addItem(text);
    }
    form.Nomerirai();
    // Sorted: "", "Гръмотрън", "Гръмотрън ", "Невен ". The empty placeholder and the text that
    // matches nothing both stop at the first position past the content: the second run's "1".
    EXPECT_EQ(form.dum_N[kLeft].items(), (std::vector<std::string>{"1", "1", "10", "13"}));
}

TEST(MainWindowMenu, ExitEndsTheProgram) {
    testing::SetForm form;
    form.Form_Load();
    testing::RecordingHost host;
    // The host counts each request to end the program.
    form.setHost(&host);
    form.Izhod.click();
    EXPECT_EQ(host.programEnds, 1);
}

}  // namespace
}  // namespace miv
