// The keyboard as a learner uses it on a desktop: keys typed on the X server (xdotool, through the
// XTEST extension) reach the active window that the window manager focused; what the keys show is
// read back from the X server's own pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

#include "forms/colour/appearance_store.h"
#include "forms/colour/cwiat.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "wrapped_handlers.h"

namespace miv::qt {
namespace {

using miv::testing::countRuns;

// Types the keys (xdotool's names: Tab, Return, KP_Enter, Escape, space, alt) on the X server.
void type(const QStringList& keys) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), QStringList{"key"} + keys), 0)
        << "xdotool could not type " << keys.join(' ').toStdString();
}

// Makes the window the active one, as a click on its title would, and waits for the window
// manager to give it the keyboard.
void activate(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

// The window's pixels as the X server has them.
QImage onScreen(QWidget* window) {
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect placeIn(QWidget* window, QWidget* control) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The two lines of the focus mark around `control`: the black one two pixels out, the white one
// one pixel out. Points on each side and at two corners.
std::vector<std::pair<QPoint, QColor>> ringPoints(const QRect& control) {
    std::vector<std::pair<QPoint, QColor>> points;
    for (const auto& [line, colour] :
         {std::pair{control.adjusted(-2, -2, 2, 2), QColor(Qt::black)},
          std::pair{control.adjusted(-1, -1, 1, 1), QColor(Qt::white)}}) {
        const QPoint centre = line.center();
        for (const QPoint point :
             {QPoint(centre.x(), line.top()), QPoint(centre.x(), line.bottom()),
              QPoint(line.left(), centre.y()), QPoint(line.right(), centre.y()), line.topLeft(),
              line.bottomRight()}) {
            points.emplace_back(point, colour);
        }
    }
    return points;
}

bool ringed(const QImage& image, const QRect& control) {
    for (const auto& [point, colour] : ringPoints(control)) {
        if (image.pixelColor(point) != colour) {
            return false;
        }
    }
    return true;
}

// How many of the mark's points changed between the two pictures.
int changedRingPoints(const QImage& before, const QImage& after, const QRect& control) {
    int changed = 0;
    for (const auto& [point, colour] : ringPoints(control)) {
        changed += before.pixelColor(point) != after.pixelColor(point);
    }
    return changed;
}

// Waits until the window shows the mark around the control on the screen; true when it does.
bool waitForRing(QWidget* window, QWidget* control) {
    return QTest::qWaitFor([&] { return ringed(onScreen(window), placeIn(window, control)); });
}

class KeyboardOnTheDesktop : public ::testing::Test, public ShownMainWindow {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        activate(view.get());
    }
    // Tabs through the window's controls, which must come in this order, and checks that each
    // is ringed on the screen at its edges, where the pixels were different before.
    static void tabThrough(QWidget* window, const std::vector<QWidget*>& order) {
        for (QWidget* control : order) {
            SCOPED_TRACE(control->accessibleName().toStdString());
            const QImage before = onScreen(window);
            type({"Tab"});
            ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }))
                << "the focus is on "
                << (QApplication::focusWidget() != nullptr
                        ? QApplication::focusWidget()->accessibleName().toStdString()
                        : std::string("nothing"));
            EXPECT_TRUE(waitForRing(window, control));
            // Every point of the mark changed, except those that were its colour already.
            const QRect place = placeIn(window, control);
            EXPECT_GE(changedRingPoints(before, onScreen(window), place), 6);
        }
    }
};

TEST_F(KeyboardOnTheDesktop, TabRingsEveryControlOfTheMainWindowOnTheScreen) {
    // Every control that can take the focus at some time.
    form.Prowerka[kVerdictBox].setVisible(true);
    form.Uprawl[kOceni].setEnabled(true);
    view->list(kPairs)->setFocus();  // the tour ends with the list that has the focus at start
    tabThrough(view.get(),
               {view->button(kIzbrah), view->button(kWyrni), view->button(kOceni),
                view->verdictBox(), view->textBox(), view->button(kObqsni), view->thumbnail(),
                view->list(kLeft), view->list(kRight), view->list(kPairs)});
}

TEST_F(KeyboardOnTheDesktop, TheMarkShowsOnABlackAndOnAWhiteWindow) {
    for (const ColourValue background : {colourValue(0, 0, 0), colourValue(255, 255, 255)}) {
        form.form.setBackColour(background);
        view->list(kLeft)->setFocus();
        tabThrough(view.get(), {view->list(kRight), view->list(kPairs), view->button(kIzbrah)});
    }
}

TEST_F(KeyboardOnTheDesktop, AClickRingsNothingUntilTheKeyboardMovesTheFocus) {
    const QImage before = onScreen(view.get());
    QTest::mouseClick(view->button(kWyrni), Qt::LeftButton);  // "Върни" with no pair: nothing
    ASSERT_TRUE(view->button(kWyrni)->hasFocus());
    view->repaint();  // a mark, if one came, is on the screen now
    const QRect place = placeIn(view.get(), view->button(kWyrni));
    EXPECT_EQ(changedRingPoints(before, onScreen(view.get()), place), 0);
    EXPECT_FALSE(ringed(onScreen(view.get()), place));
}

TEST_F(KeyboardOnTheDesktop, TabRingsEveryControlOfTheColourWindowOnTheScreen) {
    view->menuBar()->actions()[1]->trigger();  // "Color"
    ColourWindowView* colours = view->colourWindow();
    ASSERT_NE(colours, nullptr);
    activate(colours);
    colours->option(AppearanceStore::kFormBack)->setFocus();
    tabThrough(colours, {colours->swatch(), colours->slider(kRed), colours->slider(kGreen),
                         colours->slider(kBlue), colours->sizeList(), colours->sample(),
                         colours->option(AppearanceStore::kFormBack)});
}

TEST_F(KeyboardOnTheDesktop, ALoneAltShowsTheMenuBarsCurrentCommandAndEscapeLeavesIt) {
    int ended = 0;
    QObject::connect(view.get(), &MainWindowView::endRequested, [&] { ++ended; });
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QMenuBar* menu = view->menuBar();
    const QRect exit = menu->actionGeometry(menu->actions()[0]).translated(menu->pos());
    const QImage before = onScreen(view.get());
    type({"alt"});
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->hasFocus(); }));
    // The mark lies along the inside of the command's place.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ringed(onScreen(view.get()), exit.adjusted(2, 2, -2, -2)); }));
    EXPECT_NE(onScreen(view.get()).copy(exit), before.copy(exit));

    type({"Escape"});
    ASSERT_TRUE(QTest::qWaitFor([focused] { return focused->hasFocus(); }));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return onScreen(view.get()).copy(exit) == before.copy(exit); }));
    EXPECT_EQ(ended, 0);
}

TEST_F(KeyboardOnTheDesktop, EnterAndKeypadEnterPressTheFocusedButtonOnceEach) {
    int runs = 0;
    countRuns(form.Uprawl[kIzbrah], runs);
    view->button(kIzbrah)->setFocus();
    type({"Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    type({"KP_Enter"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 1; }));
    type({"space"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 2; }));
    // Once Tab has moved the focus on, every earlier key event, releases included, is handled.
    type({"Tab"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !view->button(kIzbrah)->hasFocus(); }));
    EXPECT_EQ(runs, 3);
    EXPECT_GE(form.Slowo[kPairs].count(), 1);
}

TEST_F(KeyboardOnTheDesktop, EscapeHidesThePictureWindow) {
    view->thumbnail()->setFocus();
    type({"Return"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->pictureWindow() != nullptr; }));
    PictureWindowView* picture = view->pictureWindow();
    ASSERT_TRUE(QTest::qWaitFor([picture] { return QApplication::activeWindow() == picture; }));
    type({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([picture] { return !picture->isVisible(); }));
    EXPECT_FALSE(form.pictureWindow()->window.shown());
}

TEST_F(KeyboardOnTheDesktop, EscapeInTheColourWindowIsOtkazOnce) {
    view->menuBar()->actions()[1]->trigger();  // "Color"
    ColourWindowView* colours = view->colourWindow();
    ASSERT_NE(colours, nullptr);
    int runs = 0;
    countRuns(colours->model().mnu_Otkaz, runs);
    activate(colours);
    colours->slider(kGreen)->setFocus();
    type({"Escape"});
    // The window goes at the turn of the event loop after the key's handling.
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->colourWindow() == nullptr; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(form.colourWindow(), nullptr);
}

}  // namespace
}  // namespace miv::qt
