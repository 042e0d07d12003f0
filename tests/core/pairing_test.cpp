#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "built_in_set.h"
#include "content_fixture.h"
#include "form_driver.h"
#include "forms/main/miv.h"

namespace miv {
namespace {

using testing::formPair;
using testing::listsInStep;
using testing::selectText;

class Pairing : public ::testing::Test {
  protected:
    Pairing() { form.Form_Load(); }
    testing::SetForm form;
};

TEST_F(Pairing, IzbrahMovesBothEntriesIntoOnePairLine) {
    selectText(form, kRight, "Aloe");  // "Алое, сабур" is selected since start-up
    form.Uprawl[kIzbrah].click();

    EXPECT_EQ(form.Slowo[kPairs].items(), std::vector<std::string>{"Алое, сабур Aloe"});
    EXPECT_EQ(form.dum_N[kPairLeftNumbers].items(), std::vector<std::string>{"22"});
    EXPECT_EQ(form.dum_N[kPairRightNumbers].items(), std::vector<std::string>{"22"});
    EXPECT_EQ(form.Slowo[kLeft].count(), 22);
    EXPECT_EQ(form.Slowo[kRight].count(), 22);
    EXPECT_EQ(form.Slowo[kLeft].listIndex(), -1);
    EXPECT_EQ(form.Slowo[kRight].listIndex(), -1);
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), -1);  // forming selects nothing
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 22");
    EXPECT_EQ(form.Tekusht_nomer, 22);
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, PairLineKeepsTrailingBlanks) {
    formPair(form, 10, 10);
    EXPECT_EQ(form.Slowo[kPairs].item(0), "Гръмотрън  Ononis");
    formPair(form, 1, 2);
    EXPECT_EQ(form.Slowo[kPairs].item(1), "Черен глог Trifolium pratense ");
    EXPECT_EQ(form.dum_N[kPairLeftNumbers].item(1), "1");
    EXPECT_EQ(form.dum_N[kPairRightNumbers].item(1), "2");
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, IzbrahNeedsBothSelections) {
    selectText(form, kLeft, "Божур");
    form.Uprawl[kIzbrah].click();
    EXPECT_EQ(form.Slowo[kPairs].count(), 1);
    form.Uprawl[kIzbrah].click();  // both selections are gone
    EXPECT_EQ(form.Slowo[kPairs].count(), 1);
    selectText(form, kLeft, "Невен ");  // left only
    form.Uprawl[kIzbrah].click();
    EXPECT_EQ(form.Slowo[kPairs].count(), 1);
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, SelectingAChosenPairReviewsIt) {
    formPair(form, 1, 1);
    formPair(form, 5, 5);
    form.Slowo[kPairs].setListIndex(1);
    EXPECT_EQ(form.Prowerka[kTextBox].text(), "");
    EXPECT_EQ(form.Tekusht_nomer, 5);
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 5);
    EXPECT_EQ(form.dum_N[kPairLeftNumbers].listIndex(), 1);
    EXPECT_FALSE(form.Prowerka[kVerdictBox].visible());  // no verdict shown before grading
}

TEST_F(Pairing, WyrniPutsBothTextsBackAndSelectsTheNextPair) {
    const int items[] = {3, 7, 11, 15, 19};
    for (int n : items) {
        formPair(form, n, n);
    }
    selectText(form, kLeft, "Бръшлян");  // the learner's selections stay on their texts
    selectText(form, kRight, "Hedera helix");

    form.Slowo[kPairs].setListIndex(1);  // line 2: item 7
    form.Uprawl[kWyrni].click();
    EXPECT_TRUE(listsInStep(form));
    EXPECT_EQ(form.Slowo[kPairs].count(), 4);
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), 1);
    EXPECT_EQ(form.dum_N[kPairLeftNumbers].item(1), "11");
    EXPECT_EQ(form.Tekusht_nomer, 11);  // the pair that moved up is the current one
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 11);
    EXPECT_EQ(form.Slowo[kLeft].item(form.Slowo[kLeft].listIndex()), "Бръшлян");
    EXPECT_EQ(form.Slowo[kRight].item(form.Slowo[kRight].listIndex()), "Hedera helix");
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 19");

    form.Slowo[kPairs].setListIndex(3);  // the last line: item 19
    form.Uprawl[kWyrni].click();
    EXPECT_TRUE(listsInStep(form));
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), 2);
    EXPECT_EQ(form.Tekusht_nomer, 15);
}

TEST_F(Pairing, WyrniOfTheOnlyPairLeavesNothingSelected) {
    selectText(form, kRight, "Aloe");
    form.Uprawl[kIzbrah].click();
    form.Slowo[kPairs].setListIndex(0);
    form.Prowerka[kTextBox].setText("marker");
    const PictureId thumbnail = form.Grafika[kThumbnail].picture();

    form.Uprawl[kWyrni].click();
    EXPECT_EQ(form.Slowo[kPairs].count(), 0);
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), -1);
    EXPECT_EQ(form.Slowo[kLeft].item(0), "Алое, сабур");
    EXPECT_EQ(form.Slowo[kRight].item(1), "Aloe");
    EXPECT_EQ(form.Prowerka[kTextBox].text(), "marker");  // the take-back itself reviews nothing
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), thumbnail);
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 23");
    EXPECT_TRUE(listsInStep(form));

    form.Uprawl[kWyrni].click();  // nothing selected: nothing happens
    EXPECT_EQ(form.Slowo[kLeft].count(), 23);
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, GradingRuleFollowsOnePressBehind) {
    for (int n = 1; n <= 17; ++n) {
        formPair(form, n, n);
    }
    form.Uprawl[kWyrni].click();
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());  // 17 < 3 * 6
    formPair(form, 18, 18);
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());  // the rule ran before this pair was formed
    form.Uprawl[kWyrni].click();                  // any press, even one that does nothing
    EXPECT_TRUE(form.Uprawl[kOceni].enabled());   // 18 >= 3 * 5

    form.Slowo[kPairs].setListIndex(0);
    form.Uprawl[kWyrni].click();  // back to 17 pairs: still enabled until the next press
    EXPECT_TRUE(form.Uprawl[kOceni].enabled());
    form.Uprawl[kIzbrah].click();
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());
}

// What a screen reader hears of "Оцени" while it is off, in the count label's description: the
// rule's words and the pairs still wanted, then the press; nothing once it is on or graded.
TEST_F(Pairing, TheCountLabelSaysWhatGradingWaitsFor) {
    const std::string rule =
        "„Оцени“ ще стане достъпен, когато избраните двойки станат поне 3 пъти повече от "
        "елементите, останали в десния списък: още ";
    const std::string press = "„Оцени“ ще стане достъпен при следващото натискане на бутон.";
    EXPECT_EQ(form.Ndapis.description(), rule + "18 двойки, после натискане на бутон.");
    formPair(form, 1, 1);
    EXPECT_EQ(form.Ndapis.description(), rule + "17 двойки, после натискане на бутон.");
    for (int n = 2; n <= 17; ++n) {
        formPair(form, n, n);
    }
    EXPECT_EQ(form.Ndapis.description(), rule + "1 двойка, после натискане на бутон.");
    formPair(form, 18, 18);
    EXPECT_EQ(form.Ndapis.description(), press);
    form.Slowo[kPairs].setListIndex(0);
    form.Uprawl[kWyrni].click();  // on at this press, then the first pair taken back
    EXPECT_TRUE(form.Uprawl[kOceni].enabled());
    EXPECT_EQ(form.Ndapis.description(), "");
    form.Uprawl[kIzbrah].click();  // off again at the next press: 17 pairs, 6 right entries
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());
    EXPECT_EQ(form.Ndapis.description(), rule + "1 двойка, после натискане на бутон.");
    formPair(form, 1, 1);
    EXPECT_EQ(form.Ndapis.description(), press);
    form.Uprawl[kIzbrah].click();
    EXPECT_EQ(form.Ndapis.description(), "");
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 5");  // what is seen is the count alone
    form.Uprawl[kOceni].click();
    EXPECT_EQ(form.Ndapis.description(), "");  // graded: nothing to wait for
}

// The pairs still wanted, which the description names, count down by one a pair; at none the
// next press turns "Оцени" on: for any sizes of the two lists the reader accepts.
TEST(PairingOtherContent, TheWaitForGradingIsToldTrulyForAnySizes) {
    const auto wanted = [](const MIV& form) {
        const std::string& text = form.Ndapis.description();
        const std::size_t at = text.find("още ");
        return at == std::string::npos ? 0
                                       : std::stoi(text.substr(at + std::string("още ").size()));
    };
    for (auto [left, right] : {std::pair{1, 1}, std::pair{4, 4}, std::pair{23, 25},
                               std::pair{25, 23}, std::pair{9, 12}}) {
        SCOPED_TRACE(std::to_string(left) + " left, " + std::to_string(right) + " right");
        const MIV_danni content = testing::makeContent(left, right);
        testing::SetForm form(content);
        form.Form_Load();
        int pairs = 0;
        for (int before = wanted(form); before > 0; --before) {
            ASSERT_FALSE(form.Ndapis.description().empty());
            ASSERT_LT(pairs, std::min(left, right)) << "more pairs wanted than can be formed";
            ++pairs;
            formPair(form, pairs, pairs);
            EXPECT_FALSE(form.Uprawl[kOceni].enabled());
            EXPECT_EQ(wanted(form), before - 1);
        }
        EXPECT_EQ(form.Ndapis.description(),
                  "„Оцени“ ще стане достъпен при следващото натискане на бутон.");
        form.Uprawl[kWyrni].click();
        EXPECT_TRUE(form.Uprawl[kOceni].enabled());
        EXPECT_EQ(form.Ndapis.description(), "");
    }
}

TEST(PairingOtherContent, OceniWithNoPairsDoesNothing) {
    const MIV_danni content = testing::makeContent(1, 1);
    testing::SetForm form(content);
    form.Form_Load();
    form.Uprawl[kWyrni].click();  // 0 >= 3 * 1 is false: still disabled
    EXPECT_FALSE(form.Uprawl[kOceni].enabled());
    form.Uprawl_Click(kOceni);  // even called directly with no pairs
    EXPECT_TRUE(form.Uprawl[kIzbrah].enabled());
    EXPECT_EQ(form.Ndapis.caption(), "Оставащи:");
}

TEST(PairingOtherContent, UnequalSidesKeepEveryItemOnce) {
    for (auto [left, right] : {std::pair{23, 25}, std::pair{25, 23}}) {
        const MIV_danni content = testing::makeContent(left, right);
        testing::SetForm form(content);
        form.Form_Load();
        for (int n = 1; n <= 23; ++n) {
            formPair(form, n, n);
        }
        EXPECT_EQ(form.Ndapis.caption(), "Остават: 0");
        form.Slowo[kPairs].setListIndex(4);
        form.Uprawl[kWyrni].click();
        form.Slowo[kPairs].setListIndex(21);
        form.Uprawl[kWyrni].click();
        EXPECT_TRUE(listsInStep(form));
        EXPECT_EQ(form.Ndapis.caption(), "Остават: 2");
    }
}

}  // namespace
}  // namespace miv
