/*
 * Drives the main window view that the ShownMainWindow fixture builds and checks it in four ways.
 * Controls must stand at their designed pixel geometry, and texts, colours, tooltips and
 * accessible names must match the design. A click in a list must reach the form's model, and a
 * model change must reach the widget. Exit and closing the window must both emit endRequested.
 * Each test reads the form's state (Slowo, dum_N, Tekusht_nomer) directly next to the widgets it
 * reaches through the view's accessors.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "forms/main/miv.h"
#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"

namespace miv::qt {
namespace {

class MainWindowViewTest : public ::testing::Test, protected ShownMainWindow {
  protected:
    // Clicks the centre of the row's visual rectangle on the viewport, which receives the mouse,
    // so the selection takes the same path as a user's click.
    void clickRow(QListWidget* list, int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(MainWindowViewTest, ControlsStandAtTheirDesignGeometryInPixels) {
    // The control's name goes with each failure so a misplaced control is named.
    for (const DesignedPlace& control : designedGeometry(*view)) {
        EXPECT_EQ(control.widget->geometry(), control.geometry) << control.name;
    }
    EXPECT_EQ(view->clientArea()->width(), kDesignedClientWidth);
    EXPECT_EQ(view->clientArea()->height(), kDesignedClientHeight);
    // The verdict box stays hidden at the start.
    EXPECT_FALSE(view->verdictBox()->isVisible());
}

TEST_F(MainWindowViewTest, TextsColoursAndTooltipsAreThoseOfTheDesign) {
    EXPECT_EQ(view->windowTitle().toStdString(), form.form.caption());
    EXPECT_EQ(view->button(kIzbrah)->text(), QStringLiteral("Избрах"));
    EXPECT_FALSE(view->button(kOceni)->isEnabled());
    EXPECT_EQ(view->countLabel()->text(), QStringLiteral("Оставащи:"));
    EXPECT_EQ(view->list(kLeft)->toolTip(), QStringLiteral("Посочете елемента в релацията"));
    EXPECT_EQ(view->list(kLeft)->accessibleDescription(), view->list(kLeft)->toolTip());
    // The text box starts with seven line breaks.
    EXPECT_EQ(view->textBox()->toPlainText().count('\n'), 7);
    EXPECT_EQ(view->list(kLeft)->item(0)->text(), QStringLiteral("Алое, сабур"));
    EXPECT_EQ(view->list(kLeft)->currentRow(), 0);
    EXPECT_EQ(view->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(view->font().pointSizeF(), 12.0);
    const auto actions = view->menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Exit"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Color"));
    // Every one of these widgets must carry a non-empty accessible name.
    for (QWidget* w :
         std::initializer_list<QWidget*>{view->list(kLeft), view->list(kRight), view->list(kPairs),
                                         view->textBox(), view->thumbnail()}) {
        EXPECT_FALSE(w->accessibleName().isEmpty());
    }

    // Backgrounds really show: grab the widgets and look at a pixel away from the text.
    const QImage client = view->clientArea()->grab().toImage();
    // The chosen points lie away from any text, so they read the background colour alone.
    EXPECT_EQ(client.pixelColor(400, 300), QColor(0, 128, 0));
    const QImage button = view->button(kIzbrah)->grab().toImage();
    EXPECT_EQ(button.pixelColor(4, 4), QColor(255, 128, 0));
    const QImage disabledButton = view->button(kOceni)->grab().toImage();
    // The disabled button has its own background, separate from the enabled one's.
    EXPECT_EQ(disabledButton.pixelColor(4, 4), QColor(192, 192, 255));
    const QImage label = view->countLabel()->grab().toImage();
    EXPECT_EQ(label.pixelColor(90, 20), QColor(255, 192, 128));
}

TEST_F(MainWindowViewTest, ALearnersClickSelectsInTheModelAndMirrorsIntoTheNumberList) {
    clickRow(view->list(kLeft), 3);
    // One click on left row 3 sets listIndex to 3 in both Slowo and dum_N, and Tekusht_nomer
    // becomes the number that dum_N holds at row 3.
    EXPECT_EQ(form.Slowo[kLeft].listIndex(), 3);
    EXPECT_EQ(form.dum_N[kLeft].listIndex(), 3);
    EXPECT_EQ(form.Tekusht_nomer, std::stoi(form.dum_N[kLeft].item(3)));

    // A model change reaches the widget.
    form.Slowo[kRight].setListIndex(5);
    // The other direction: setting the model's index moves the widget's current row with no click.
    EXPECT_EQ(view->list(kRight)->currentRow(), 5);
    clickRow(view->list(kRight), 2);
    // A click in the right list is mirrored into its dum_N the same way.
    EXPECT_EQ(form.dum_N[kRight].listIndex(), 2);
}

TEST_F(MainWindowViewTest, ExitFromTheMenuEndsTheProgram) {
    int ended = 0;
    // Counts every emission, so the two ways of ending can be told apart.
    QObject::connect(view.get(), &MainWindowView::endRequested, [&] { ++ended; });
    view->menuBar()->actions()[0]->trigger();
    EXPECT_EQ(ended, 1);
    view->close();
    // Closing the window emits endRequested too, so the menu and the close make two.
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace miv::qt
