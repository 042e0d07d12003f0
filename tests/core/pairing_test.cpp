#include <gtest/gtest.h>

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
    MIV form;
};

TEST_F(Pairing, IzbrahMovesBothEntriesIntoOnePairLine) {
    selectText(form, 1, "Aloe");  // "Алое, сабур" is selected since start-up
    form.Uprawl[0].click();

    EXPECT_EQ(form.Slowo[2].items(), std::vector<std::string>{"Алое, сабур Aloe"});
    EXPECT_EQ(form.dum_N[2].items(), std::vector<std::string>{"22"});
    EXPECT_EQ(form.dum_N[3].items(), std::vector<std::string>{"22"});
    EXPECT_EQ(form.Slowo[0].count(), 22);
    EXPECT_EQ(form.Slowo[1].count(), 22);
    EXPECT_EQ(form.Slowo[0].listIndex(), -1);
    EXPECT_EQ(form.Slowo[1].listIndex(), -1);
    EXPECT_EQ(form.Slowo[2].listIndex(), -1);  // forming selects nothing
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 22");
    EXPECT_EQ(form.Tekusht_nomer, 22);
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, PairLineKeepsTrailingBlanks) {
    formPair(form, 10, 10);
    EXPECT_EQ(form.Slowo[2].item(0), "Гръмотрън  Ononis");
    formPair(form, 1, 2);
    EXPECT_EQ(form.Slowo[2].item(1), "Черен глог Trifolium pratense ");
    EXPECT_EQ(form.dum_N[2].item(1), "1");
    EXPECT_EQ(form.dum_N[3].item(1), "2");
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, IzbrahNeedsBothSelections) {
    selectText(form, 0, "Божур");
    form.Uprawl[0].click();
    EXPECT_EQ(form.Slowo[2].count(), 1);
    form.Uprawl[0].click();  // both selections are gone
    EXPECT_EQ(form.Slowo[2].count(), 1);
    selectText(form, 0, "Невен ");  // left only
    form.Uprawl[0].click();
    EXPECT_EQ(form.Slowo[2].count(), 1);
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, SelectingAChosenPairReviewsIt) {
    formPair(form, 1, 1);
    formPair(form, 5, 5);
    form.Slowo[2].setListIndex(1);
    EXPECT_EQ(form.Prowerka[0].text(), "");
    EXPECT_EQ(form.Tekusht_nomer, 5);
    EXPECT_EQ(form.Grafika[0].picture(), 5);
    EXPECT_EQ(form.dum_N[2].listIndex(), 1);
    EXPECT_FALSE(form.Prowerka[1].visible());  // no verdict shown before grading
}

TEST_F(Pairing, VrhniPutsBothTextsBackAndSelectsTheNextPair) {
    const int items[] = {3, 7, 11, 15, 19};
    for (int n : items) {
        formPair(form, n, n);
    }
    selectText(form, 0, "Бръшлян");  // the learner's selections stay on their texts
    selectText(form, 1, "Hedera helix");

    form.Slowo[2].setListIndex(1);  // line 2: item 7
    form.Uprawl[1].click();
    EXPECT_TRUE(listsInStep(form));
    EXPECT_EQ(form.Slowo[2].count(), 4);
    EXPECT_EQ(form.Slowo[2].listIndex(), 1);
    EXPECT_EQ(form.dum_N[2].item(1), "11");
    EXPECT_EQ(form.Tekusht_nomer, 11);  // the pair that moved up is the current one
    EXPECT_EQ(form.Grafika[0].picture(), 11);
    EXPECT_EQ(form.Slowo[0].item(form.Slowo[0].listIndex()), "Бръшлян");
    EXPECT_EQ(form.Slowo[1].item(form.Slowo[1].listIndex()), "Hedera helix");
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 19");

    form.Slowo[2].setListIndex(3);  // the last line: item 19
    form.Uprawl[1].click();
    EXPECT_TRUE(listsInStep(form));
    EXPECT_EQ(form.Slowo[2].listIndex(), 2);
    EXPECT_EQ(form.Tekusht_nomer, 15);
}

TEST_F(Pairing, VrhniOfTheOnlyPairLeavesNothingSelected) {
    selectText(form, 1, "Aloe");
    form.Uprawl[0].click();
    form.Slowo[2].setListIndex(0);
    form.Prowerka[0].setText("marker");
    const PictureId thumbnail = form.Grafika[0].picture();

    form.Uprawl[1].click();
    EXPECT_EQ(form.Slowo[2].count(), 0);
    EXPECT_EQ(form.Slowo[2].listIndex(), -1);
    EXPECT_EQ(form.Slowo[0].item(0), "Алое, сабур");
    EXPECT_EQ(form.Slowo[1].item(1), "Aloe");
    EXPECT_EQ(form.Prowerka[0].text(), "marker");  // the take-back itself reviews nothing
    EXPECT_EQ(form.Grafika[0].picture(), thumbnail);
    EXPECT_EQ(form.Ndapis.caption(), "Остават: 23");
    EXPECT_TRUE(listsInStep(form));

    form.Uprawl[1].click();  // nothing selected: nothing happens
    EXPECT_EQ(form.Slowo[0].count(), 23);
    EXPECT_TRUE(listsInStep(form));
}

TEST_F(Pairing, GradingRuleFollowsOnePressBehind) {
    for (int n = 1; n <= 17; ++n) {
        formPair(form, n, n);
    }
    form.Uprawl[1].click();
    EXPECT_FALSE(form.Uprawl[2].enabled());  // 17 < 3 * 6
    formPair(form, 18, 18);
    EXPECT_FALSE(form.Uprawl[2].enabled());  // the rule ran before this pair was formed
    form.Uprawl[1].click();                  // any press, even one that does nothing
    EXPECT_TRUE(form.Uprawl[2].enabled());   // 18 >= 3 * 5

    form.Slowo[2].setListIndex(0);
    form.Uprawl[1].click();  // back to 17 pairs: still enabled until the next press
    EXPECT_TRUE(form.Uprawl[2].enabled());
    form.Uprawl[0].click();
    EXPECT_FALSE(form.Uprawl[2].enabled());
}

TEST(PairingOtherContent, OcheniWithNoPairsDoesNothing) {
    const MIV_danni content = testing::makeContent(1, 1);
    MIV form(content);
    form.Form_Load();
    form.Uprawl[1].click();  // 0 >= 3 * 1 is false: still disabled
    EXPECT_FALSE(form.Uprawl[2].enabled());
    form.Uprawl_Click(2);  // even called directly with no pairs
    EXPECT_TRUE(form.Uprawl[0].enabled());
    EXPECT_EQ(form.Ndapis.caption(), "Оставащи:");
}

TEST(PairingOtherContent, UnequalSidesKeepEveryItemOnce) {
    for (auto [left, right] : {std::pair{23, 25}, std::pair{25, 23}}) {
        const MIV_danni content = testing::makeContent(left, right);
        MIV form(content);
        form.Form_Load();
        for (int n = 1; n <= 23; ++n) {
            formPair(form, n, n);
        }
        EXPECT_EQ(form.Ndapis.caption(), "Остават: 0");
        form.Slowo[2].setListIndex(4);
        form.Uprawl[1].click();
        form.Slowo[2].setListIndex(21);
        form.Uprawl[1].click();
        EXPECT_TRUE(listsInStep(form));
        EXPECT_EQ(form.Ndapis.caption(), "Остават: 2");
    }
}

}  // namespace
}  // namespace miv
