/*
 * Tests the colour window that the main window's second menu command opens, driving it through the
 * shown main window's `view` and `form` from ShownMainWindow. The fixture triggers menu commands
 * by index, counts the visible ColourWindowView top-level widgets, and runs the event loop once so
 * that the deferred deletion of a closed window can be seen. The tests check the layout, the
 * starting values, the Tab order and the painted pixels. They also check that one window is reused
 * and a new one made after closing, that only the learner's slider moves run the model's click
 * handler, and that saving restyles the main window while closing cancels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "forms/colour/appearance_store.h"
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/main_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"

namespace miv::qt {
namespace {

// Reads a pixel of the widget's rendered image, so the tests check what is really painted rather
// than palette settings; x and y are in the widget's own coordinates.
QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

// The widgets Tab visits, in order, from the given one on.
std::vector<QWidget*> tabChain(QWidget* from, std::size_t count) {
    std::vector<QWidget*> chain;
    // Starts at `from` itself and keeps only widgets that take Tab focus and are visible within
    // from's window; the loop stops after `count` widgets or when the chain wraps around, so a
    // shorter chain gives a shorter vector instead of looping forever.
    for (QWidget* w = from; chain.size() < count; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window())) {
            chain.push_back(w);
        }
        // Checked after the push, so `from` is counted once and the walk ends before it would be
        // visited a second time.
        if (w->nextInFocusChain() == from) {
            break;
        }
    }
    return chain;
}

class ColourWindowViewTest : public ::testing::Test, protected ShownMainWindow {
  protected:
    // Index 1 is the main window's "Color" command; a second call returns the window already open,
    // as ColorTwiceGivesOneWindowAndAfterClosingANewOne checks.
    ColourWindowView* chooseColor() {
        view->menuBar()->actions()[1]->trigger();
        return view->colourWindow();
    }
    // `command` is the colour window's menu index: 0 is "Запис" and 1 is "Отказ", per the menu
    // texts asserted in the first test.
    static void choose(ColourWindowView* window, int command) {
        window->menuBar()->actions()[command]->trigger();
    }
    // The closed window goes at the next turn of the event loop.
    static void settle() { QCoreApplication::processEvents(); }
    // Each visible ColourWindowView adds the bool as 0 or 1; a hidden window still waiting for
    // deletion is not counted.
    static int shownColourWindows() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            count += qobject_cast<ColourWindowView*>(widget) != nullptr && widget->isVisible();
        }
        return count;
    }
};

TEST_F(ColourWindowViewTest, OpensModelessBesideTheMainWindowWithTheDesignedControls) {
    ColourWindowView* window = chooseColor();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_GT(window->frameGeometry().left(), view->frameGeometry().left());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Формиране на цвят/избор на шрифт"));
    EXPECT_EQ(window->clientArea()->size(), QSize(369, 314));
    EXPECT_EQ(window->swatch()->geometry(), QRect(16, 8, 337, 61));
    EXPECT_EQ(window->slider(1)->geometry(), QRect(29, 136, 200, 21));
    EXPECT_EQ(window->option(2)->geometry(), QRect(257, 168, 23, 19));
    EXPECT_EQ(window->sizeList()->geometry(), QRect(256, 256, 57, 49));
    EXPECT_EQ(window->sample()->geometry(), QRect(40, 280, 177, 27));

    // Every slider spans 0 to 255, one byte per component; only slider 0 starts at 128, which
    // gives the (128, 0, 0) swatch checked below.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(window->slider(k)->orientation(), Qt::Horizontal);
        EXPECT_EQ(window->slider(k)->minimum(), 0);
        EXPECT_EQ(window->slider(k)->maximum(), 255);
    }
    EXPECT_EQ(window->slider(0)->value(), 128);
    EXPECT_TRUE(window->option(0)->isChecked());
    EXPECT_TRUE(window->option(0)->text().isEmpty());
    EXPECT_FALSE(window->option(3)->isVisible());
    EXPECT_FALSE(window->label(8)->isVisible());
    EXPECT_EQ(window->sizeList()->currentItem()->text(), QStringLiteral("12"));
    EXPECT_EQ(window->label(4)->text(), QStringLiteral("Размер  шрифт"));
    EXPECT_EQ(window->label(4)->font().pointSizeF(), 9.75);
    EXPECT_EQ(window->sample()->text(), QStringLiteral("Шрифт"));
    EXPECT_EQ(window->slider(0)->toolTip(),
              QStringLiteral("Промяна на стойн остта на червената съставка "));
    EXPECT_EQ(window->slider(0)->accessibleDescription(), window->slider(0)->toolTip());
    const auto menu = window->menuBar()->actions();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("Запис"));
    EXPECT_EQ(menu[1]->text(), QStringLiteral("Отказ"));

    // The expected Tab order; tabChain collects exactly this many widgets from the swatch, so a
    // wrong order or an extra focusable widget in between fails the comparison.
    const std::vector<QWidget*> tabOrder{window->swatch(),  window->slider(0),  window->slider(1),
                                         window->slider(2), window->sizeList(), window->sample(),
                                         window->option(0), window->option(1),  window->option(2)};
    for (QWidget* widget : tabOrder) {
        EXPECT_FALSE(widget->accessibleName().isEmpty());
    }
    EXPECT_EQ(tabChain(window->swatch(), tabOrder.size()), tabOrder);

    // Colours really show: the grey window, the dark red swatch, the swatches of the options.
    EXPECT_EQ(pixel(window->clientArea(), 362, 310), QColor(128, 128, 128));
    // Sliders at (128, 0, 0) for target 0 paint the swatch in that colour.
    EXPECT_EQ(pixel(window->swatch(), 160, 30), QColor(128, 0, 0));
    // Options have empty text, so x 21 falls on the colour patch each option paints beside its
    // indicator: white for option 1 and (8, 0, 0) for option 2.
    EXPECT_EQ(pixel(window->option(1), 21, 2), QColor(255, 255, 255));
    EXPECT_EQ(pixel(window->option(2), 21, 2), QColor(8, 0, 0));
}

TEST_F(ColourWindowViewTest, ColorTwiceGivesOneWindowAndAfterClosingANewOne) {
    ColourWindowView* first = chooseColor();
    EXPECT_EQ(chooseColor(), first);
    EXPECT_EQ(shownColourWindows(), 1);

    // "Отказ" hides the window at once, but view->colourWindow() only becomes null after the
    // deferred deletion that settle() lets run.
    choose(first, 1);  // "Отказ"
    EXPECT_EQ(shownColourWindows(), 0);
    settle();
    EXPECT_EQ(view->colourWindow(), nullptr);
    ASSERT_NE(chooseColor(), nullptr);
    EXPECT_EQ(shownColourWindows(), 1);
}

TEST_F(ColourWindowViewTest, EveryMoveOfTheLearnerRunsTheHandlerOnceAndTheProgramsSetsNone) {
    ColourWindowView* window = chooseColor();
    Cwiat& model = window->model();
    int moves = 0;
    // The counter goes up only when the model's click handler runs, which is what separates
    // learner moves from program changes.
    model.Slider1[kGreen].setClickHandler([&] { ++moves; });
    QSlider* green = window->slider(1);

    // One right arrow moves green from 0 to 1 and counts one move; End jumps to 255 and the page
    // step back is a third move, after which model and slider agree.
    QTest::keyClick(green, Qt::Key_Right);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(model.Slider1[kGreen].value(), 1);
    QTest::keyClick(green, Qt::Key_End);
    green->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(model.Slider1[kGreen].value(), green->value());

    // Neither setValue nor userSelect counts as a learner move; userSelect reloads the sliders
    // from the store for that target, here red 8 and green 0, and the counter stays at 3.
    model.Slider1[kGreen].setValue(40);
    model.Option1[AppearanceStore::kTextInk].userSelect();  // loads the sliders from the store
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(green->value(), 0);
    EXPECT_EQ(window->slider(0)->value(), 8);
}

// A real mouse click goes through the learner's path: Tekusht_obekt becomes 1 and white is loaded,
// so the label shows 16777215, which is 255·65536 + 255·256 + 255, or hexadecimal FFFFFF.
TEST_F(ColourWindowViewTest, ALearnersOptionClickLoadsThatTarget) {
    ColourWindowView* window = chooseColor();
    QTest::mouseClick(window->option(1), Qt::LeftButton);
    EXPECT_EQ(window->model().Tekusht_obekt, 1);
    EXPECT_TRUE(window->option(1)->isChecked());
    EXPECT_FALSE(window->option(0)->isChecked());
    EXPECT_EQ(window->slider(0)->value(), 255);
    EXPECT_EQ(window->valueLabel(2)->text(), QStringLiteral("255"));
    EXPECT_EQ(window->label(3)->text(),
              QStringLiteral("Цвят в 10/16-тичен код = 16777215 /HFFFFFF"));
}

TEST_F(ColourWindowViewTest, SaveShowsTheComposedLookOnTheMainWindow) {
    ColourWindowView* window = chooseColor();
    // End takes green from 0 to 255, and the client area's corner pixel shows the new colour at
    // once.
    QTest::keyClick(window->slider(1), Qt::Key_End);  // target 0 becomes (128, 255, 0)
    EXPECT_EQ(pixel(window->clientArea(), 362, 310), QColor(128, 255, 0));
    QTest::mouseClick(window->option(1), Qt::LeftButton);
    // Target 1 starts white (255, 255, 255); Home drops blue to 0, leaving yellow, which the
    // sample's background shows.
    QTest::keyClick(window->slider(2), Qt::Key_Home);  // target 1 becomes yellow
    const QColor yellow(255, 255, 0);
    EXPECT_EQ(pixel(window->sample(), 170, 13), yellow);
    QListWidget* sizes = window->sizeList();
    // The size list is only 49 pixels high, so item 6 is scrolled into view before its centre is
    // clicked; that item sets 14 points.
    sizes->scrollToItem(sizes->item(6));
    QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                      sizes->visualItemRect(sizes->item(6)).center());
    EXPECT_EQ(window->sample()->font().pointSizeF(), 14.0);

    // After saving, target 0 colours the main client area, target 1 colours the lists, count label
    // and text box, and the stored ink (8, 0, 0) colours the text. The lists and the text box take
    // 14 points while the count label stays at 12.
    choose(window, 0);  // "Запис"
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(pixel(view->clientArea(), 400, 300), QColor(128, 255, 0));
    EXPECT_EQ(pixel(view->list(kPairs), 300, 50), yellow);
    EXPECT_EQ(pixel(view->countLabel(), 90, 20), yellow);
    EXPECT_EQ(view->textBox()->palette().color(QPalette::Base), yellow);
    EXPECT_EQ(view->textBox()->palette().color(QPalette::Text), QColor(8, 0, 0));
    EXPECT_EQ(view->list(kLeft)->font().pointSizeF(), 14.0);
    EXPECT_EQ(view->textBox()->font().pointSizeF(), 14.0);
    EXPECT_EQ(view->countLabel()->font().pointSizeF(), 12.0);
    EXPECT_EQ(pixel(view->button(kIzbrah), 4, 4), QColor(255, 128, 0));

    // Both the view and the form release the window only after the deferred deletion has run.
    settle();
    EXPECT_EQ(view->colourWindow(), nullptr);
    EXPECT_EQ(form.colourWindow(), nullptr);
}

// The frame's close box goes the cancel way: the form drops the window and the main window keeps
// its (0, 128, 0), yet the reopened window shows green still at 255.
TEST_F(ColourWindowViewTest, TheFramesCloseBoxCancels) {
    ColourWindowView* window = chooseColor();
    QTest::keyClick(window->slider(1), Qt::Key_End);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(form.colourWindow(), nullptr);
    EXPECT_EQ(pixel(view->clientArea(), 400, 300), QColor(0, 128, 0));
    settle();
    EXPECT_EQ(view->colourWindow(), nullptr);
    EXPECT_EQ(chooseColor()->slider(1)->value(), 255);
}

// Exit is menu index 0 and must emit endRequested once even while the modeless colour window is
// open.
TEST_F(ColourWindowViewTest, ExitEndsTheProgramWithTheColourWindowOpen) {
    chooseColor();
    int ended = 0;
    QObject::connect(view.get(), &MainWindowView::endRequested, [&] { ++ended; });
    view->menuBar()->actions()[0]->trigger();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace miv::qt
