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
    for (int i = 0; i < wrong; ++i) {
        const int left = correct + 1 + i;
        const int right = correct + 1 + (i + 1) % wrong;
        formPair(form, left, right);
    }
}

std::string gradeResult(MIV& form) {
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
        EXPECT_EQ(gradeResult(form), "Верни: 96%");
    }
}

class AfterGrading : public ::testing::Test {
  protected:
    AfterGrading() {
        form.Form_Load();
        formPair(form, 22, 22);  // "Алое, сабур" + "Aloe"
        formPair(form, 1, 2);    // "Черен глог" + "Trifolium pratense "
        form.Prowerka[kTextBox].setText("marker");
        form.Uprawl_Click(kOceni);
    }
    testing::SetForm form;
};

TEST_F(AfterGrading, FirstPairIsReviewedAndOnlyExplainIsEnabled) {
    EXPECT_EQ(form.Ndapis.caption(), "Верни: 4%");
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), 0);
    EXPECT_TRUE(form.Prowerka[kVerdictBox].visible());
    EXPECT_EQ(form.Prowerka[kVerdictBox].text(), "ДА");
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
    EXPECT_EQ(form.Prowerka[kVerdictBox].backColour(), 255);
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

// Keeps what each grading told it, as a result record would.
class GradingsKept : public GradingObserver {
  public:
    void testGraded(const Grading& grading) override { gradings.push_back(grading); }
    std::vector<Grading> gradings;
};

TEST(GradingObserver, IsToldWhatTheLearnerSawOncePerGrading) {
    const struct {
        int left, right;
        std::vector<std::pair<int, int>> pairs;
        const char* shown;
        int percent, right_, wrong, unformed;
    } cases[] = {
        {8, 8, {{1, 1}, {2, 3}, {3, 2}}, "Верни: 12%", 12, 1, 2, 5},
        {8,
         8,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}},
         "Верни: 100%",
         100,
         8,
         0,
         0},
        {25, 23, {{1, 1}, {24, 2}, {25, 23}}, "Верни: 4%", 4, 1, 2, 22},
        {3, 5, {{1, 4}}, "Верни: 0%", 0, 0, 1, 2},
    };
    for (const auto& c : cases) {
        const MIV_danni content = testing::makeContent(c.left, c.right);
        testing::SetForm form(content);
        GradingsKept kept;
        form.setGradingObserver(&kept);
        form.Form_Load();
        for (auto [left, right] : c.pairs) {
            formPair(form, left, right);
        }
        EXPECT_TRUE(kept.gradings.empty()) << "told before any grading";
        ASSERT_EQ(gradeResult(form), c.shown);
        ASSERT_EQ(kept.gradings.size(), 1U);
        const Grading& told = kept.gradings.front();
        EXPECT_EQ(told.percent, c.percent);
        EXPECT_EQ(told.right, c.right_);
        EXPECT_EQ(told.wrong, c.wrong);
        EXPECT_EQ(told.unformed, c.unformed) << c.left << "/" << c.right;
        ASSERT_EQ(told.pairs.size(), c.pairs.size());
        // Each pair as the chosen pairs' list shows it, and its verdict as the verdict box does.
        for (std::size_t i = 0; i < told.pairs.size(); ++i) {
            const GradedPair& pair = told.pairs[i];
            EXPECT_EQ(pair.leftText + " " + pair.rightText,
                      form.Slowo[kPairs].item(static_cast<int>(i)));
            form.Slowo[kPairs].setListIndex(static_cast<int>(i));
            EXPECT_EQ(pair.correct, form.Prowerka[kVerdictBox].text() == "ДА");
        }
    }
}

TEST(GradingObserver, TheCostOfAnExplanationIsInThePerCentNotInTheVerdicts) {
    testing::SetForm form;
    GradingsKept kept;
    form.setGradingObserver(&kept);
    form.Form_Load();
    selectText(form, kLeft, "Алое, сабур");
    selectText(form, kRight, "Aloe");
    form.Uprawl[kObqsni].click();  // forms (22, 22) and costs one correct combination
    EXPECT_EQ(gradeResult(form), "Верни: 0%");
    ASSERT_EQ(kept.gradings.size(), 1U);
    EXPECT_EQ(kept.gradings.front().percent, 0);
    EXPECT_EQ(kept.gradings.front().right, 1);
    EXPECT_EQ(kept.gradings.front().unformed, 22);
}

}  // namespace
}  // namespace miv
