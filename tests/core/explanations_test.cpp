/*
 * Drives the main form through testing::SetForm to check what Obqsni_dwoika and the explain button
 * write into the text box. The text is a leading CR LF and a relation line for the item, followed
 * by the item's explanation lines when its flag reads above zero. Before grading, a press also
 * forms the pair of the two current selections, clears both selections, hides the picture window
 * and disables the button. After grading, a press names the key partner of the selected pair's
 * left item. testing::withFlag builds content with one flag changed.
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

// Builds the expected text for one item: a CR LF, then the quoted left text, the Bulgarian "is
// related to" phrase and the quoted right text.
std::string relation(const std::string& left, const std::string& right) {
    return "\r\n\"" + left + "\" е във връзка с \"" + right + "\"";
}

TEST(Explanation, RelationLineOfAnItemExactly) {
    testing::SetForm form;
    form.Form_Load();
    form.Obqsni_dwoika(1);
    EXPECT_EQ(form.Prowerka[kTextBox].text(),
              "\r\n\"Черен глог\" е във връзка с \"Crataegus pentagyna\"");
    // Each call replaces the text box rather than appending to it.
    form.Obqsni_dwoika(2);
    EXPECT_EQ(form.Prowerka[kTextBox].text(), relation("Червена детелина", "Trifolium pratense "));
    form.Obqsni_dwoika(12);
    EXPECT_EQ(form.Prowerka[kTextBox].text(),
              relation("Обикновен,  бял пелин", "Artemisia absinthium"));
    // The thumbnail follows the explained item, here item 12.
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 12);
}

TEST(Explanation, FlaggedItemGetsItsLinesFromTheHeadingOn) {
    // Flag "1" on item 1 appends all of Otgowor[1]: its heading "Otgowor 1" and its 19 lines of
    // "1".
    const MIV_danni content = testing::withFlag(1, "1");
    testing::SetForm form(content);
    form.Form_Load();
    form.Obqsni_dwoika(1);
    std::string expected = relation("Черен глог", "Crataegus pentagyna") + "\r\nOtgowor 1";
    for (int i = 0; i < 19; ++i) {
        expected += "\r\n1";
    }
    EXPECT_EQ(form.Prowerka[kTextBox].text(), expected);  // 22 lines: empty, relation, 20 lines

    // Any flag above zero turns the lines on, "2" as well as "1". Item 6's list ends in "6" and
    // then "5".
    const MIV_danni six = testing::withFlag(6, "2");
    testing::SetForm other(six);
    other.Form_Load();
    other.Obqsni_dwoika(6);
    const std::string& text = other.Prowerka[kTextBox].text();
    EXPECT_EQ(text.substr(text.size() - 6), "\r\n6\r\n5");
}

TEST(Explanation, FlagsThatDoNotReadAboveZeroAddNothing) {
    // Zero, empty, negative and non-numeric flags all count as off. "x1" shows that the number
    // must stand at the start of the flag.
    for (const char* flag : {"0", "", "-1", "x", "x1"}) {
        const MIV_danni content = testing::withFlag(3, flag);
        testing::SetForm form(content);
        form.Form_Load();
        form.Obqsni_dwoika(3);
        EXPECT_EQ(form.Prowerka[kTextBox].text(), relation("Обикновен глог", "Crataegus monogyna"))
            << '"' << flag << '"';
    }
}

TEST(Explanation, DuringTheTestItFormsThePairOfTheSelectionsAndExplainsTheLeftItem) {
    testing::SetForm form;
    form.Form_Load();
    form.pictureWindow()->window.show();
    selectText(form, kRight, "Paeonia");  // "Алое, сабур" selected since start-up
    form.Uprawl[kObqsni].click();

    // The relation names the left item's key partner "Aloe", not the selected right text.
    EXPECT_EQ(form.Prowerka[kTextBox].text(), relation("Алое, сабур", "Aloe"));
    // The pair is formed as selected, even though it is wrong.
    EXPECT_EQ(form.Slowo[kPairs].items(), std::vector<std::string>{"Алое, сабур Paeonia"});
    EXPECT_EQ(form.Slowo[kLeft].listIndex(), -1);
    EXPECT_EQ(form.Slowo[kRight].listIndex(), -1);
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 22);
    EXPECT_FALSE(form.pictureWindow()->window.shown());
    EXPECT_FALSE(form.Uprawl[kObqsni].enabled());
    // Werni is set to -1 here; grading_test shows that this costs one correct combination.
    EXPECT_EQ(form.Werni, -1);
    EXPECT_TRUE(listsInStep(form));

    formPair(form, 1, 1);
    form.Uprawl[kObqsni].click();  // disabled until grading
    EXPECT_EQ(form.Slowo[kPairs].count(), 2);
    // Grading is called directly because 2 pairs against 21 remaining right entries do not meet
    // the rule that enables the button.
    form.Uprawl_Click(kOceni);
    EXPECT_TRUE(form.Uprawl[kObqsni].enabled());
    EXPECT_EQ(form.Prowerka[kVerdictBox].text(),
              "НЕ");  // the explained pair is judged like any other
}

TEST(Explanation, AfterGradingItNamesTheKeyPartnerAsOftenAsAsked) {
    testing::SetForm form;
    form.Form_Load();
    formPair(form, 1, 22);  // "Черен глог" + "Aloe"
    formPair(form, 5, 5);
    form.Uprawl_Click(kOceni);
    for (int press = 0; press < 3; ++press) {
        form.Slowo[kPairs].setListIndex(press % 2);
        form.Uprawl[kObqsni].click();
        if (press % 2 == 0) {
            EXPECT_EQ(form.Prowerka[kTextBox].text(),
                      relation("Черен глог", "Crataegus pentagyna"));
        } else {
            EXPECT_EQ(form.Prowerka[kTextBox].text(),
                      relation("Волският език", "Asplenium scolopendrium"));
        }
        // After grading, explain stays enabled across presses and grading stays disabled.
        EXPECT_TRUE(form.Uprawl[kObqsni].enabled());
        EXPECT_FALSE(form.Uprawl[kOceni].enabled());
    }
}

TEST(Explanation, ThumbnailShowsTheExplainedItemWhileTheCurrentItemStays) {
    testing::SetForm form;
    form.Form_Load();
    formPair(form, 5, 5);
    selectText(form, kLeft, "Божур");    // item 23
    form.Slowo[kPairs].setListIndex(0);  // the pair's left item 5 becomes current
    selectText(form, kRight, "Aloe");
    // The explained item comes from the left list's selection, not from the current item that the
    // pair line set.
    form.Uprawl[kObqsni].click();

    EXPECT_EQ(form.Prowerka[kTextBox].text(), relation("Божур", "Paeonia"));
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 23);
    EXPECT_EQ(form.Tekusht_nomer, 5);
    form.Grafika[kThumbnail].click();
    // The picture window shows the current item 5, not the thumbnail's 23.
    EXPECT_EQ(form.pictureWindow()->Graphika[kDisplayBox].picture(), 5);
}

TEST(Explanation, ALeftTextMissingFromTheContentExplainsNothing) {
    testing::SetForm form;
    form.Form_Load();
    // Renames the selected left entry (index 0, "Алое, сабур" since start-up) to a text missing
    // from the content. The press then finds no relation and leaves the text box, Werni, the pairs
    // and the button unchanged.
    form.Slowo[kLeft].setItem(0, "Непознато");
    form.Prowerka[kTextBox].setText("marker");
    form.Uprawl[kObqsni].click();
    EXPECT_EQ(form.Prowerka[kTextBox].text(), "marker");
    EXPECT_EQ(form.Werni, 0);
    EXPECT_EQ(form.Slowo[kPairs].count(), 0);
    EXPECT_TRUE(form.Uprawl[kObqsni].enabled());
}

}  // namespace
}  // namespace miv
