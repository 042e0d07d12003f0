// What a screen reader is told while the focus stays where it is: the announcer's messages (the
// count, the per cent, an explanation) and the reviewed pair's verdict in its name. (That no name
// or description event tells of no change is checked on the accessibility bus, in
// tests/session/screen_reader_test.py: the test platform sends no events.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "forms/main/miv.h"
#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "widgets/announcer.h"

namespace miv::qt {
namespace {

// Pairs left item n with right item m of the content set, as a learner does.
class ScreenReaderNews : public ::testing::Test, protected ShownMainWindow {
  protected:
    void choose(int list, const std::string& text) {
        const auto found =
            view->list(list)->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        view->list(list)->setCurrentItem(found[0]);
    }
    void pair(int left, int right) {
        choose(kLeft, form.content().Danni[kLeft].entry(left));
        choose(kRight, form.content().Danni[kRight].entry(right));
        view->button(kIzbrah)->click();
    }
    // The message the announcer says once the handlers have returned.
    QString said() {
        QCoreApplication::processEvents();
        return view->announcer()->message();
    }
    QString rowName(int list, int row) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view->list(list));
        return table->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
    }
};

TEST_F(ScreenReaderNews, TheAnnouncerIsAHiddenNotificationNamedByItsMessage) {
    Announcer* announcer = view->announcer();
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->isVisible());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Notification);
    pair(0, 0);
    EXPECT_EQ(said(), QStringLiteral("Остават: 22"));
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Остават: 22"));
}

TEST_F(ScreenReaderNews, TheCountThePerCentAndTheExplanationAreSaid) {
    EXPECT_TRUE(said().isEmpty());  // nothing at the start
    pair(21, 21);                   // "Алое, сабур" with "Aloe"
    EXPECT_EQ(said(), QStringLiteral("Остават: 22"));
    view->list(kPairs)->setCurrentRow(0);
    view->button(kWyrni)->click();
    EXPECT_EQ(said(), QStringLiteral("Остават: 23"));

    // "Обясни" during the test forms the pair, then explains it: both, in one message, in order.
    choose(kLeft, "Алое, сабур");
    choose(kRight, "Aloe");
    view->button(kObqsni)->click();
    EXPECT_EQ(said(), QStringLiteral("Остават: 22\n\"Алое, сабур\" е във връзка с \"Aloe\""));

    form.Uprawl_Click(kOceni);
    EXPECT_EQ(said(), QStringLiteral("Верни: 0%"));  // the explanation cost the one correct pair
}

// "Оцени" is passed over by Tab while it is off: the count label's description says what it
// waits for, and the count's announcement carries it; the label shows and tips what it did.
TEST_F(ScreenReaderNews, TheCountLabelTellsWhatGradingWaitsForWithoutChangingWhatIsSeen) {
    QLabel* label = view->countLabel();
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(label);
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(view->announcer());
    const QString tooltip = QStringLiteral("Извежда резултатите в края на теста");
    const QString rule = QStringLiteral(
        "„Оцени“ ще стане достъпен, когато избраните двойки станат поне 3 пъти повече от "
        "елементите, останали в десния списък: още ");
    const QString later = QStringLiteral(" двойки, после натискане на бутон.");
    const QString press =
        QStringLiteral("„Оцени“ ще стане достъпен при следващото натискане на бутон.");

    EXPECT_EQ(described->text(QAccessible::Description), tooltip + ". " + rule + "18" + later);
    pair(0, 0);
    EXPECT_EQ(said(), QStringLiteral("Остават: 22"));
    EXPECT_EQ(announced->text(QAccessible::Description), rule + "17" + later);
    EXPECT_EQ(described->text(QAccessible::Description), tooltip + ". " + rule + "17" + later);
    EXPECT_EQ(label->text(), QStringLiteral("Остават: 22"));
    EXPECT_EQ(label->toolTip(), tooltip);

    for (int n = 1; n < 18; ++n) {
        pair(n, n);
        said();  // one message a pair, as a learner's presses come
    }
    EXPECT_EQ(view->announcer()->message(), QStringLiteral("Остават: 5"));
    EXPECT_EQ(announced->text(QAccessible::Description), press);
    EXPECT_FALSE(view->button(kOceni)->isEnabled());
    view->button(kIzbrah)->click();  // nothing chosen: the press alone turns "Оцени" on
    EXPECT_TRUE(view->button(kOceni)->isEnabled());
    EXPECT_EQ(described->text(QAccessible::Description), tooltip);
    EXPECT_EQ(label->text(), QStringLiteral("Остават: 5"));

    view->button(kOceni)->click();
    EXPECT_TRUE(said().startsWith(QStringLiteral("Верни: ")));
    EXPECT_EQ(announced->text(QAccessible::Description), QString());
    EXPECT_EQ(described->text(QAccessible::Description), tooltip);
}

TEST_F(ScreenReaderNews, AfterGradingEachReviewedPairIsNamedWithItsVerdict) {
    pair(21, 21);                                                        // correct
    pair(0, 1);                                                          // wrong
    EXPECT_EQ(rowName(kPairs, 0), view->list(kPairs)->item(0)->text());  // no verdict yet
    form.Uprawl_Click(kOceni);
    EXPECT_EQ(rowName(kPairs, 0), view->list(kPairs)->item(0)->text() + QStringLiteral(", ДА"));
    view->list(kPairs)->setCurrentRow(1);
    ASSERT_EQ(view->verdictBox()->text(), QStringLiteral("НЕ"));
    EXPECT_EQ(rowName(kPairs, 1), view->list(kPairs)->item(1)->text() + QStringLiteral(", НЕ"));
    // What the list shows stays the pair alone.
    EXPECT_EQ(view->list(kPairs)->item(1)->text(),
              QString::fromStdString(form.Slowo[kPairs].item(1)));
}

TEST_F(ScreenReaderNews, TheVerdictBoxIsNamedApartFromItsText) {
    pair(21, 21);
    form.Uprawl_Click(kOceni);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(view->verdictBox());
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Оценка на двойката"));
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("ДА"));
}

}  // namespace
}  // namespace miv::qt
