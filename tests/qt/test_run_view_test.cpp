#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "forms/main/miv.h"
#include "qt_printers.h"
#include "views/main_window_view.h"
#include "widgets/text_view.h"

namespace miv::qt {
namespace {

class TakingTheTest : public ::testing::Test {
  protected:
    TakingTheTest() {
        form.Form_Load();
        view = std::make_unique<MainWindowView>(form);
        view->show();
    }
    void clickText(QListWidget* list, const std::string& text) {
        const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
    }
    void press(int button) { QTest::mouseClick(view->button(button), Qt::LeftButton); }

    MIV form;
    std::unique_ptr<MainWindowView> view;
};

TEST_F(TakingTheTest, TwentyThreeCorrectPairsByClicksGradeAtOneHundred) {
    const MIV_danni& content = form.content();
    for (int n = 0; n < 23; ++n) {
        clickText(view->list(0), content.Danni[0].entry(n));
        clickText(view->list(1), content.Danni[1].entry(n));
        press(0);
        ASSERT_EQ(form.Slowo[2].count(), n + 1);
    }
    EXPECT_EQ(view->list(2)->count(), 23);
    EXPECT_EQ(view->list(2)->item(9)->text(), QStringLiteral("Гръмотрън  Ononis"));
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Остават: 0"));
    EXPECT_EQ(view->list(0)->count(), 0);
    ASSERT_TRUE(view->button(2)->isEnabled());

    press(2);
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Верни: 100%"));
    EXPECT_FALSE(view->button(0)->isEnabled());
    EXPECT_FALSE(view->button(1)->isEnabled());
    EXPECT_FALSE(view->button(2)->isEnabled());
    EXPECT_TRUE(view->button(3)->isEnabled());
    EXPECT_EQ(view->list(2)->currentRow(), 0);
    EXPECT_TRUE(view->verdictBox()->isVisible());
    EXPECT_EQ(view->verdictBox()->text(), QStringLiteral("ДА"));
    EXPECT_EQ(view->verdictBox()->grab().toImage().pixelColor(3, 3), QColor(0, 255, 0));
}

TEST_F(TakingTheTest, WrongPairShowsRedVerdictAndExplanationNamesTheKey) {
    clickText(view->list(1), "Paeonia");
    press(3);  // explains "Алое, сабур" and forms it with "Paeonia"
    EXPECT_EQ(view->textBox()->toPlainText(),
              QStringLiteral("\n\"Алое, сабур\" е във връзка с \"Aloe\""));
    EXPECT_FALSE(view->button(3)->isEnabled());
    clickText(view->list(0), "Божур");
    clickText(view->list(1), "Aloe");
    press(0);
    form.Uprawl_Click(2);  // "Оцени" itself is still disabled with 2 of 23 pairs
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Верни: 0%"));
    EXPECT_EQ(view->verdictBox()->text(), QStringLiteral("НЕ"));
    EXPECT_EQ(view->verdictBox()->grab().toImage().pixelColor(3, 3), QColor(255, 0, 0));
    EXPECT_TRUE(view->textBox()->toPlainText().isEmpty());

    // Keyboard: Down in the chosen pairs selects the next pair and reviews it.
    view->list(2)->setFocus();
    QTest::keyClick(view->list(2), Qt::Key_Down);
    EXPECT_EQ(form.Slowo[2].listIndex(), 1);
    QTest::keyClick(view->button(3), Qt::Key_Space);
    EXPECT_EQ(view->textBox()->toPlainText(),
              QStringLiteral("\n\"Божур\" е във връзка с \"Paeonia\""));
}

TEST_F(TakingTheTest, TakingBackRestoresTheRowsAndSelectsTheNextPair) {
    for (int n : {3, 7, 11}) {
        clickText(view->list(0), form.content().Danni[0].entry(n - 1));
        clickText(view->list(1), form.content().Danni[1].entry(n - 1));
        press(0);
    }
    QTest::mouseClick(view->list(2)->viewport(), Qt::LeftButton, {},
                      view->list(2)->visualItemRect(view->list(2)->item(0)).center());
    press(1);
    EXPECT_EQ(view->list(2)->count(), 2);
    EXPECT_EQ(view->list(2)->currentRow(), 0);
    EXPECT_EQ(view->list(0)->count(), 21);
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < view->list(side)->count(); ++row) {
            EXPECT_EQ(view->list(side)->item(row)->text().toStdString(),
                      form.Slowo[side].item(row));
        }
    }
}

}  // namespace
}  // namespace miv::qt
