/*
 * Checks how grading scores the formed pairs: the per cent of correct combinations, rounded half
 * to even and shown in the count label as "Верни: N%". A pair is correct when its left and right
 * item numbers match. Wrong pairs cost nothing, and an explanation during the test takes away one
 * correct combination, never going below zero. The AfterGrading fixture forms one correct and one
 * wrong pair, then checks the review state: the first line selected, its verdict shown in colour,
 * and only explain enabled.
 */
#include <gtest/gtest.h>

#include "built_in_set.h"
#include "content_fixture.h"
#include "form_driver.h"
#include "forms/main/miv.h"

namespace miv {
namespace {

using testing::formPair;
using testing::listsInStep;
using testing::selectText;

// Forms `correct` correct pairs (items 1..correct) and `wrong` wrong pairs from the items after
// them (each left item with the next right item, the last with the first of that run).
void formPairs(MIV& form, int correct, int wrong) {
    for (int n = 1; n <= correct; ++n) {
        formPair(form, n, n);
    }
    // With wrong == 0 the loop never runs, so % never divides by zero.
    for (int i = 0; i < wrong; ++i) {
        const int left = correct + 1 + i;
        // (i + 1) % wrong wraps the last wrong pair onto the first right item of the run, so no
        // wrong pair matches. With wrong == 1 the item would pair with itself, so the cases use 0
        // or at least 2.
        const int right = correct + 1 + (i + 1) % wrong;
        formPair(form, left, right);
    }
}

std::string gradeResult(MIV& form) {
    // Called directly, so a score is read even when the pairing rule still keeps the button
    // disabled.
    form.Uprawl_Click(kOceni);
    return form.Ndapis.caption();
}

TEST(Grading, PerCentOfCorrectCombinationsRoundedHalfToEven) {
    const struct {
        int items, correct, wrong;
        const char* shown;
    } cases[] = {
        {23, 0, 2, "Верни: 0%"},    {23, 1, 0, "Верни: 4%"},   {23, 12, 0, "Верни: 52%"},
        {23, 18, 0, "Верни: 78%"},  {23, 18, 5, "Верни: 78%"}, {23, 22, 0, "Верни: 96%"},
        {23, 23, 0, "Верни: 100%"}, {8, 1, 0, "Верни: 12%"},   {8, 3, 0, "Верни: 38%"},
        {8, 5, 0, "Верни: 62%"},    {8, 7, 0, "Верни: 88%"},   {1, 1, 0, "Верни: 100%"},
    };
    for (const auto& c : cases) {
        const MIV_danni content =
            c.items == 23 ? testing::builtInContent() : testing::makeContent(c.items, c.items);
        testing::SetForm form(content);
        form.Form_Load();
        formPairs(form, c.correct, c.wrong);
        EXPECT_EQ(gradeResult(form), c.shown)
            << c.correct << " correct and " << c.wrong << " wrong of " << c.items;
    }
}

// The denominator is 23 on either longer side: 1/23 gives 4 and 2/23 = 8.7 gives 9. Items 24 and
// 25 have no equal number on the shorter side, so their pairs never count.
TEST(Grading, UnequalSidesCountEqualNumbersWithinTheCorrectCombinations) {
    const struct {
        int left, right;
        std::vector<std::pair<int, int>> pairs;
        const char* shown;
    } cases[] = {
        {25, 23, {{1, 1}}, "Верни: 4%"},
        {25, 23, {{24, 1}}, "Верни: 0%"},
        {23, 25, {{1, 24}}, "Верни: 0%"},
        {23, 25, {{1, 1}, {2, 2}}, "Верни: 9%"},
        {25, 23, {{1, 1}, {24, 2}, {25, 23}}, "Верни: 4%"},
    };
    for (const auto& c : cases) {
        const MIV_danni content = testing::makeContent(c.left, c.right);
        testing::SetForm form(content);
        form.Form_Load();
        for (auto [left, right] : c.pairs) {
            formPair(form, left, right);
        }
        EXPECT_EQ(gradeResult(form), c.shown) << c.left << "/" << c.right;
    }
    // All 23 correct combinations on either longer side give 100.
    for (auto [left, right] : {std::pair{23, 25}, std::pair{25, 23}}) {
        const MIV_danni content = testing::makeContent(left, right);
        testing::SetForm form(content);
        form.Form_Load();
        formPairs(form, 23, 0);
        EXPECT_EQ(gradeResult(form), "Верни: 100%");
    }
}

TEST(Grading, AnExplanationDuringTheTestCostsOneCorrectCombinationButNeverGoesBelowZero) {
    {
        testing::SetForm form;
        form.Form_Load();
        selectText(form, kRight, "Paeonia");  // "Алое, сабур" with the wrong partner
        // Explaining forms the wrong pair of item 22 with "Paeonia". The cost would take 0 correct
        // to -1, which is shown as 0%.
        form.Uprawl[kObqsni].click();
        EXPECT_EQ(gradeResult(form), "Верни: 0%");
    }
    {
        testing::SetForm form;
        form.Form_Load();
        formPairs(form, 21, 0);
        selectText(form, kLeft, "Алое, сабур");
        selectText(form, kRight, "Aloe");
        form.Uprawl[kObqsni].click();  // explains and forms the correct pair (22, 22)
        formPair(form, 23, 23);
        // 23 correct minus one is 22, and 22/23 = 95.65 is shown as 96.
        EXPECT_EQ(gradeResult(form), "Верни: 96%");
    }
}

class AfterGrading : public ::testing::Test {
  protected:
    AfterGrading() {
        form.Form_Load();
        formPair(form, 22, 22);  // "Алое, сабур" + "Aloe"
        formPair(form, 1, 2);    // "Черен глог" + "Trifolium pratense "
        // The marker shows that grading clears the text box.
        form.Prowerka[kTextBox].setText("marker");
        form.Uprawl_Click(kOceni);
    }
    testing::SetForm form;
};

TEST_F(AfterGrading, FirstPairIsReviewedAndOnlyExplainIsEnabled) {
    // 1 of 23 correct: 4.35 rounds to 4.
    EXPECT_EQ(form.Ndapis.caption(), "Верни: 4%");
    // Grading selects the first pair line, which makes item 22 current and shows its verdict.
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), 0);
    EXPECT_TRUE(form.Prowerka[kVerdictBox].visible());
    EXPECT_EQ(form.Prowerka[kVerdictBox].text(), "ДА");
    // 65280 is colourValue(0, 255, 0), green.
    EXPECT_EQ(form.Prowerka[kVerdictBox].backColour(), 65280);
    EXPECT_EQ(form.Prowerka[kTextBox].text(), "");
    EXPECT_EQ(form.Tekusht_nomer, 22);
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 22);
    EXPECT_FALSE(form.Uprawl[kIzbrah].enabled());
    EXPECT_FALSE(form.Uprawl[kWyrni].enabled());
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());
    EXPECT_TRUE(form.Uprawl[kObqsni].enabled());
}

TEST_F(AfterGrading, EverySelectedPairShowsItsVerdict) {
    form.Slowo[kPairs].setListIndex(1);
    EXPECT_EQ(form.Prowerka[kVerdictBox].text(), "НЕ");
    // 255 is colourValue(255, 0, 0), red.
    EXPECT_EQ(form.Prowerka[kVerdictBox].backColour(), 255);
    // Selecting a pair line makes its left item the current item.
    EXPECT_EQ(form.Tekusht_nomer, 1);
    form.Slowo[kPairs].setListIndex(0);
    EXPECT_EQ(form.Prowerka[kVerdictBox].text(), "ДА");
    EXPECT_EQ(form.Prowerka[kVerdictBox].backColour(), 65280);
}

TEST_F(AfterGrading, NothingCanBeFormedTakenBackOrGradedAgain) {
    form.Uprawl[kIzbrah].click();
    form.Uprawl[kWyrni].click();
    form.Uprawl[kOceni].click();
    form.Uprawl_Click(kIzbrah);  // even called directly, a press with no selections forms nothing
    EXPECT_EQ(form.Slowo[kPairs].count(), 2);
    EXPECT_EQ(form.Ndapis.caption(), "Верни: 4%");
    // The left list still selects and shows its thumbnail.
    selectText(form, kLeft, "Божур");
    EXPECT_EQ(form.Tekusht_nomer, 23);
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 23);
    EXPECT_TRUE(listsInStep(form));
}

}  // namespace
}  // namespace miv
