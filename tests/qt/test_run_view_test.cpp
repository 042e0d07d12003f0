/*
 * Takes the test through the main window as a learner does: it clicks rows by their text, presses
 * buttons and checks the lists, the count label, the button states and the verdict box. Three runs
 * are covered. All 23 correct pairs grade at 100%. A wrong pair is graded red, and the explanation
 * names the right partner. Taking a pair back restores its rows in the model's order. The form's
 * model is read next to the widgets to confirm that both agree.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "forms/main/miv.h"
#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "widgets/text_view.h"

namespace miv::qt {
namespace {

class TakingTheTest : public ::testing::Test, protected ShownMainWindow {
  protected:
    // The text must match exactly one row. The row is scrolled into view first so its visual
    // rectangle lies inside the viewport and the click lands on it.
    void clickText(QListWidget* list, const std::string& text) {
        const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
    }
    // Clicks the button with this number as view->button takes it.
    void press(int button) { QTest::mouseClick(view->button(button), Qt::LeftButton); }
};

TEST_F(TakingTheTest, TwentyThreeCorrectPairsByClicksGradeAtOneHundred) {
    const MIV_danni& content = form.content();
    // Entry n of the left data and entry n of the right data make a correct pair, and each press
    // must add exactly one pair to the model.
    for (int n = 0; n < 23; ++n) {
        clickText(view->list(kLeft), content.Danni[kLeft].entry(n));
        clickText(view->list(kRight), content.Danni[kRight].entry(n));
        press(0);
        ASSERT_EQ(form.Slowo[kPairs].count(), n + 1);
    }
    EXPECT_EQ(view->list(kPairs)->count(), 23);
    // The pairs list shows the two parts of pair 9 with two spaces between them.
    EXPECT_EQ(view->list(kPairs)->item(9)->text(), QStringLiteral("Гръмотрън  Ononis"));
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Остават: 0"));
    // Every left row has been used, so the left list is empty.
    EXPECT_EQ(view->list(kLeft)->count(), 0);
    ASSERT_TRUE(view->button(kOceni)->isEnabled());

    press(2);
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Верни: 100%"));
    EXPECT_FALSE(view->button(kIzbrah)->isEnabled());
    EXPECT_FALSE(view->button(kWyrni)->isEnabled());
    EXPECT_FALSE(view->button(kOceni)->isEnabled());
    EXPECT_TRUE(view->button(kObqsni)->isEnabled());
    // After grading, the first pair becomes current and its verdict is shown at once, in green for
    // a correct pair.
    EXPECT_EQ(view->list(kPairs)->currentRow(), 0);
    EXPECT_TRUE(view->verdictBox()->isVisible());
    EXPECT_EQ(view->verdictBox()->text(), QStringLiteral("ДА"));
    EXPECT_EQ(view->verdictBox()->grab().toImage().pixelColor(3, 3), QColor(0, 255, 0));
}

TEST_F(TakingTheTest, WrongPairShowsRedVerdictAndExplanationNamesTheKey) {
    clickText(view->list(kRight), "Paeonia");
    press(3);  // explains "Алое, сабур" and forms it with "Paeonia"
    // The explanation starts with a line break, then names the left entry and its partner.
    EXPECT_EQ(view->textBox()->toPlainText(),
              QStringLiteral("\n\"Алое, сабур\" е във връзка с \"Aloe\""));
    // After one use the explanation button is turned off.
    EXPECT_FALSE(view->button(kObqsni)->isEnabled());
    clickText(view->list(kLeft), "Божур");
    clickText(view->list(kRight), "Aloe");
    press(0);
    form.Uprawl_Click(kOceni);  // "Оцени" itself is still disabled with 2 of 23 pairs
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Верни: 0%"));
    EXPECT_EQ(view->verdictBox()->text(), QStringLiteral("НЕ"));
    EXPECT_EQ(view->verdictBox()->grab().toImage().pixelColor(3, 3), QColor(255, 0, 0));
    // Grading clears the explanation text.
    EXPECT_TRUE(view->textBox()->toPlainText().isEmpty());

    // Keyboard: Down in the chosen pairs selects the next pair and reviews it.
    view->list(kPairs)->setFocus();
    // The key reaches the pairs list through Qt, so the model's listIndex follows the widget to 1.
    QTest::keyClick(view->list(kPairs), Qt::Key_Down);
    EXPECT_EQ(form.Slowo[kPairs].listIndex(), 1);
    // Explains the pair that is now current: the wrong pair made from "Божур" names its right
    // partner, "Paeonia".
    QTest::keyClick(view->button(kObqsni), Qt::Key_Space);
    EXPECT_EQ(view->textBox()->toPlainText(),
              QStringLiteral("\n\"Божур\" е във връзка с \"Paeonia\""));
}

TEST_F(TakingTheTest, TakingBackRestoresTheRowsAndSelectsTheNextPair) {
    // Pairs the entries at indices 2, 6 and 10, which are correct pairs.
    for (int n : {3, 7, 11}) {
        clickText(view->list(kLeft), form.content().Danni[kLeft].entry(n - 1));
        clickText(view->list(kRight), form.content().Danni[kRight].entry(n - 1));
        press(0);
    }
    // Selects the first pair and takes it back, which leaves 2 pairs and makes the next pair, now
    // at row 0, current.
    QTest::mouseClick(view->list(kPairs)->viewport(), Qt::LeftButton, {},
                      view->list(kPairs)->visualItemRect(view->list(kPairs)->item(0)).center());
    press(1);
    EXPECT_EQ(view->list(kPairs)->count(), 2);
    EXPECT_EQ(view->list(kPairs)->currentRow(), 0);
    // 23 left rows, less 3 paired, plus 1 returned, give 21.
    EXPECT_EQ(view->list(kLeft)->count(), 21);
    // Every row of both lists matches the model's item at the same index, so the returned rows
    // stand where the model puts them.
    for (int side = kLeft; side <= kRight; ++side) {
        for (int row = 0; row < view->list(side)->count(); ++row) {
            EXPECT_EQ(view->list(side)->item(row)->text().toStdString(),
                      form.Slowo[side].item(row));
        }
    }
}

}  // namespace
}  // namespace miv::qt
