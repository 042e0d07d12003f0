// The program as a Wayland client of a compositor (run_in_wayland.sh: weston 10, mutter, sway),
// with Qt's own title bars where the compositor draws none: the windows keep their sizes, the
// keys work, no maximise request ends the program, and a second click on the thumbnail brings the
// picture window forward. What the screen shows is read back from weston's own pictures
// (weston-screenshooter), or from the compositor's window on the X server (screen_grab). Pointer
// and keys need a compositor in a window of the X server; the tests that use them skip themselves
// on weston's headless back end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>

#include "forms/colour/cwiat.h"
#include "layout_limits.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "widgets/wayland_shell.h"
#include "wrapped_handlers.h"

namespace miv::qt {
namespace {

using miv::testing::countRuns;

bool weHaveInput() {
    return qEnvironmentVariableIsSet("MIV_COMPOSITOR_WINDOW");
}

bool underWeston() {
    return qEnvironmentVariable("MIV_COMPOSITOR") == QLatin1String("weston");
}

// The pointer of the X server moves weston's pointer exactly (run_in_wayland.sh); nested mutter
// and sway lose some of its motions and clicks, so that a click lands elsewhere (not ours: their
// keys arrive whole). The tests that click skip themselves there.
bool wePoint() {
    return weHaveInput() && underWeston();
}

// How long the tests wait for weston's answers at most: the machine may be busy.
constexpr int kPatience = 20000;
// The picture window's client area is its display box, 1695 x 1815 twips: 113 x 121 pixels.
constexpr QSize kPictureWindowSize(layout::kPictureBoxWidth / layout::kTwipsPerPixel,
                                   layout::kPictureBoxHeight / layout::kTwipsPerPixel);

// Lets the compositor map, configure and show a window (mutter zooms a new window in).
void settle(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kPatience));
    QTest::qWait(underWeston() ? 300 : 1000);
}

// The compositor's output: as weston's screenshooter saves it, or as the compositor's window on
// the X server shows it.
QImage screenshot() {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    if (underWeston()) {
        shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    } else {
        shooter.start(
            QStringLiteral(MIV_SCREEN_GRAB),
            {qEnvironmentVariable("MIV_COMPOSITOR_WINDOW"), QStringLiteral("screen.png")});
    }
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        ADD_FAILURE() << "the screenshot failed: " << shooter.readAllStandardError().toStdString();
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (shots.size() != 1) {
        ADD_FAILURE() << "the screenshot saved " << shots.size() << " pictures";
        return {};
    }
    return QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32);
}

// Two pixels differ when a colour component differs by more than 16: Qt draws a window's gradients
// a little differently into its Wayland buffer than into a grab.
bool differ(QRgb mine, QRgb there) {
    return std::abs(qRed(mine) - qRed(there)) > 16 || std::abs(qGreen(mine) - qGreen(there)) > 16 ||
           std::abs(qBlue(mine) - qBlue(there)) > 16;
}

// How many pixels of `content` differ from the screen's at `place`, counted up to `limit`.
int differingPixels(const QImage& screen, const QImage& content, QPoint place, int limit) {
    int differing = 0;
    for (int y = 0; y < content.height() && differing <= limit; ++y) {
        const auto* mine = reinterpret_cast<const QRgb*>(content.constScanLine(y));
        const auto* there =
            reinterpret_cast<const QRgb*>(screen.constScanLine(place.y() + y)) + place.x();
        for (int x = 0; x < content.width(); ++x) {
            differing += differ(mine[x], there[x]);
        }
    }
    return differing;
}

// Where the window's content, as Qt draws it, shows whole on the screen: at most one pixel in a
// hundred differs (a button under the pointer); nothing when it is covered or not there.
std::optional<QPoint> placeOnScreen(const QImage& screen, QWidget* window) {
    const QImage content = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle row, alone, finds the few places worth comparing whole.
    const QImage middle = content.copy(0, content.height() / 2, content.width(), 1);
    for (int y = 0; y + content.height() <= screen.height(); ++y) {
        for (int x = 0; x + content.width() <= screen.width(); ++x) {
            const QPoint place(x, y);
            const int limit = content.width() * content.height() / 100;
            if (differingPixels(screen, middle, place + QPoint(0, content.height() / 2),
                                content.width() / 100) <= content.width() / 100 &&
                differingPixels(screen, content, place, limit) <= limit) {
                return place;
            }
        }
    }
    return std::nullopt;
}

// The places of Qt's own title bar (the "bradient" decoration of Qt 6.4): 30 pixels high above
// the content, with close, maximise and minimise buttons 18 pixels wide from the right, and the
// caption beside the window icon on the left.
enum class TitleSpot { Close, Maximise, Minimise, Caption };
QPoint titleSpot(QPoint content, QWidget* window, TitleSpot spot) {
    const int y = content.y() - 15;
    const int right = content.x() + window->width();
    switch (spot) {
        case TitleSpot::Close:
            return {right - 14, y};
        case TitleSpot::Maximise:
            return {right - 37, y};
        case TitleSpot::Minimise:
            return {right - 60, y};
        case TitleSpot::Caption:
            break;
    }
    return {content.x() + 36, y};
}

void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << "xdotool " << arguments.join(' ').toStdString();
}

// Puts the pointer on a point of weston's screen (its window on the X server is
// MIV_COMPOSITOR_WINDOW; run_in_wayland.sh has put weston's pointer where the X pointer is).
void pointAt(QPoint point) {
    // Two motions, the last a pixel long: mutter takes a warp of the X pointer for a motion only
    // now and then.
    const QString window = qEnvironmentVariable("MIV_COMPOSITOR_WINDOW");
    xdotool({"mousemove", "--window", window, QString::number(point.x() - 1),
             QString::number(point.y() - 1), "sleep", "0.1", "mousemove", "--window", window,
             QString::number(point.x()), QString::number(point.y())});
}

void clickHere(int clicks = 1) {
    xdotool({"click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
}

// Drags with the pointer from one point of the screen to another, as a learner moves a window.
void dragFromTo(QPoint from, QPoint to) {
    pointAt(from);
    QTest::qWait(200);
    xdotool({"mousedown", "1"});
    QTest::qWait(200);
    pointAt((from + to) / 2);
    QTest::qWait(100);
    pointAt(to);
    QTest::qWait(200);
    xdotool({"mouseup", "1"});
}

// Clicks at a point of weston's screen, once the pointer has rested there a moment.
void clickAt(QPoint point, int clicks = 1) {
    pointAt(point);
    QTest::qWait(200);
    clickHere(clicks);
}

// Clicks the widget at a point of weston's screen, once the program has the pointer over it: a
// click that weston gives to another surface would go unseen.
void clickOn(QWidget* widget, QPoint point) {
    pointAt(point);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->underMouse(); }, kPatience))
        << "the pointer did not reach " << widget->metaObject()->className();
    clickHere();
}

// Where the window shows on the screen now; fails the test when it does not show whole.
QPoint placeOf(QWidget* window) {
    const std::optional<QPoint> place = placeOnScreen(screenshot(), window);
    EXPECT_TRUE(place.has_value()) << window->windowTitle().toStdString() << " not on the screen";
    return place.value_or(QPoint());
}

// The window's size and state are still its own, and it still shows: Qt is still connected.
void expectHeldAtItsSize(QWidget* window, QSize size) {
    EXPECT_EQ(window->size(), size);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    window->update();  // a repaint after a maximised configure is what weston refused
    QTest::qWait(300);
    EXPECT_TRUE(placeOnScreen(screenshot(), window).has_value());
}

class UnderWeston : public ::testing::Test, public ShownMainWindow {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        settle(view.get());
    }
    PictureWindowView* openPicture() {
        QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
        PictureWindowView* window = view->pictureWindow();
        if (window != nullptr) {
            settle(window);
        }
        return window;
    }
    ColourWindowView* openColours() {
        view->menuBar()->actions()[1]->trigger();  // "Color"
        ColourWindowView* window = view->colourWindow();
        if (window != nullptr) {
            settle(window);
        }
        return window;
    }
};

TEST_F(UnderWeston, TheMainWindowShowsWholeAtItsDesignedSize) {
    EXPECT_EQ(view->clientArea()->size(), QSize(kDesignedClientWidth, kDesignedClientHeight));
    EXPECT_TRUE(placeOnScreen(screenshot(), view.get()).has_value());
}

TEST_F(UnderWeston, ThePictureWindowOpensClosesAndReopensAtItsSize) {
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        PictureWindowView* window = openPicture();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), kPictureWindowSize);
        EXPECT_TRUE(placeOnScreen(screenshot(), window).has_value());
        window->close();  // the close box: hidden until the next click
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, kPatience));
    }
}

// What Qt's title bar does when its maximise button is clicked: it asks the compositor to
// maximise the window (xdg_toplevel.set_maximized), and weston answers with the screen's size.
// Each window in turn, alone in front: a window stays where it is, behind the ones opened later.
TEST_F(UnderWeston, AMaximiseRequestLeavesEveryWindowAtItsSizeAndTheProgramRunning) {
    const std::vector<std::function<QWidget*()>> openings{[this] { return view.get(); },
                                                          [this] { return openColours(); },
                                                          [this] { return openPicture(); }};
    for (const auto& open : openings) {
        QWidget* window = open();
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        const QSize size = window->size();
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            window->windowHandle()->setWindowStates(state);
            QTest::qWait(500);
            expectHeldAtItsSize(window, size);
        }
        if (window != view.get()) {
            window->close();
        }
    }
    // A maximised picture window, closed and opened again, asks for no maximised state.
    ASSERT_NE(openPicture(), nullptr);
    view->pictureWindow()->windowHandle()->setWindowStates(Qt::WindowMaximized);
    view->pictureWindow()->close();
    QTest::qWait(500);
    PictureWindowView* reopened = openPicture();
    ASSERT_NE(reopened, nullptr);
    expectHeldAtItsSize(reopened, kPictureWindowSize);
}

TEST_F(UnderWeston, KeysReachTheActiveWindow) {
    if (!weHaveInput()) {
        GTEST_SKIP() << "no keyboard on the headless back end";
    }
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == view.get(); }, kPatience));
    int runs = 0;
    countRuns(form.Uprawl[kIzbrah], runs);
    view->button(kIzbrah)->setFocus();
    xdotool({"key", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, kPatience));
    EXPECT_EQ(form.Slowo[kPairs].count(), 1);

    view->thumbnail()->setFocus();
    xdotool({"key", "Return"});
    PictureWindowView* picture = view->pictureWindow();  // made, hidden, at start-up
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([picture] { return picture->isVisible(); }, kPatience));
    ASSERT_TRUE(
        QTest::qWaitFor([picture] { return QApplication::activeWindow() == picture; }, kPatience));
    xdotool({"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([picture] { return !picture->isVisible(); }, kPatience));
}

// Where the compositor offers activation (here mutter), the picture window comes forward without
// being mapped again, at the place it has:
// the learner opens it with Enter on the thumbnail, switches to the main window with Alt+Escape
// (mutter: the next window) and presses Enter on the thumbnail again. (weston offers no activation:
// the click test above.)
TEST_F(UnderWeston, EnterOnTheThumbnailBringsThePictureWindowForwardWhereItIs) {
    if (qEnvironmentVariable("MIV_COMPOSITOR") != QLatin1String("mutter")) {
        GTEST_SKIP() << "mutter's Alt+Escape switches windows; not here";
    }
    ASSERT_TRUE(compositorOffersActivation());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == view.get(); }, kPatience));
    view->thumbnail()->setFocus();
    xdotool({"key", "Return"});
    PictureWindowView* picture = view->pictureWindow();  // made, hidden, at start-up
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([picture] { return QApplication::activeWindow() == picture; }, kPatience));
    settle(picture);
    const QPoint place = placeOf(picture);
    int hides = 0;
    QObject connection;
    QObject::connect(picture->windowHandle(), &QWindow::visibleChanged, &connection,
                     [&hides](bool visible) { hides += !visible; });
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        xdotool({"key", "alt+Escape"});
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == view.get(); },
                                    kPatience));
        view->thumbnail()->setFocus();
        xdotool({"key", "Return"});
        EXPECT_TRUE(QTest::qWaitFor([picture] { return QApplication::activeWindow() == picture; },
                                    kPatience));
        settle(picture);
        EXPECT_EQ(placeOf(picture), place);
        EXPECT_EQ(hides, 0) << "mapped again";
    }
}

// Clicks the maximise button of the window's title bar, then double-clicks the title: the window
// stays at its size and the program runs on. The click's request shows as a change of the
// window's state (Qt's title bar sets it), which proves the click met the button.
void clickMaximiseAndTitle(QWidget* window) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    const QSize size = window->size();
    int maximiseRequests = 0;
    QObject connection;
    QObject::connect(
        window->windowHandle(), &QWindow::windowStateChanged, &connection,
        [&](Qt::WindowState state) { maximiseRequests += state == Qt::WindowMaximized; });
    clickAt(titleSpot(placeOf(window), window, TitleSpot::Maximise));
    EXPECT_TRUE(QTest::qWaitFor([&] { return maximiseRequests > 0; }, kPatience));
    QTest::qWait(500);
    expectHeldAtItsSize(window, size);

    clickAt(titleSpot(placeOf(window), window, TitleSpot::Caption), 2);
    QTest::qWait(500);
    expectHeldAtItsSize(window, size);
}

TEST_F(UnderWeston, TheTitleBarsMaximiseButtonAndADoubleClickLeaveTheWindows) {
    if (!wePoint()) {
        GTEST_SKIP() << "no pointer that clicks where it is told (see wePoint)";
    }
    if (view->windowHandle()->frameMargins().top() == 0) {
        GTEST_SKIP() << "the compositor draws the title bars (xdg-decoration), not Qt";
    }
    clickMaximiseAndTitle(view.get());  // alone on the screen, where it shows whole
    PictureWindowView* picture = openPicture();
    ASSERT_NE(picture, nullptr);
    clickMaximiseAndTitle(picture);

    // Minimised by the title bar (a tool window's title should have no such button; Qt's has),
    // it shows again at the next click on the thumbnail.
    clickAt(titleSpot(placeOf(picture), picture, TitleSpot::Minimise));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !placeOnScreen(screenshot(), picture); }, kPatience));
    clickOn(view->thumbnail(),
            placeOf(view.get()) + view->thumbnail()->mapTo(view.get(), QPoint(20, 20)));
    settle(picture);
    expectHeldAtItsSize(picture, kPictureWindowSize);

    // Closed by its close box and opened again, the picture window keeps its size.
    clickAt(titleSpot(placeOf(picture), picture, TitleSpot::Close));
    ASSERT_TRUE(QTest::qWaitFor([picture] { return !picture->isVisible(); }, kPatience));
    QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
    settle(picture);
    expectHeldAtItsSize(picture, kPictureWindowSize);
}

// A point of the main window's right list, or of its text box, that the picture window does not
// cover (weston places each window where it likes).
QPoint uncoveredPointOfMainWindow(QPoint main, MainWindowView* view, PictureWindowView* picture) {
    const std::optional<QPoint> place = placeOnScreen(screenshot(), picture);
    // The picture window with Qt's title bar and borders around it.
    const QRect covered = place ? QRect(*place, picture->size()).adjusted(-3, -30, 3, 3) : QRect();
    for (QWidget* control : std::initializer_list<QWidget*>{view->list(kRight), view->textBox()}) {
        const QPoint point = main + control->mapTo(view, QPoint(control->width() - 30, 30));
        if (!covered.contains(point)) {
            return point;
        }
    }
    ADD_FAILURE() << "the picture window covers the main window's right list and text box";
    return main;
}

TEST_F(UnderWeston, ASecondClickOnTheThumbnailBringsThePictureWindowForward) {
    if (!wePoint()) {
        GTEST_SKIP() << "no pointer that clicks where it is told (see wePoint)";
    }
    const QPoint main = placeOf(view.get());
    const QPoint thumbnail = main + view->thumbnail()->mapTo(view.get(), QPoint(20, 20));
    clickOn(view->thumbnail(), thumbnail);
    PictureWindowView* picture = view->pictureWindow();  // made, hidden, at start-up
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([picture] { return picture->isVisible(); }, kPatience));
    ASSERT_TRUE(
        QTest::qWaitFor([picture] { return QApplication::activeWindow() == picture; }, kPatience));
    settle(picture);
    // The learner moves the picture window by its title bar, to the right edge of the screen.
    const QPoint moved(1024 - kPictureWindowSize.width() - 8, 400);
    if (picture->windowHandle()->frameMargins().top() > 0) {
        const QPoint caption = titleSpot(placeOf(picture), picture, TitleSpot::Caption);
        dragFromTo(caption, titleSpot(moved, picture, TitleSpot::Caption));
        QTest::qWait(500);
        ASSERT_EQ(placeOf(picture), moved);
    }
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const QPoint before = placeOf(picture);
        // The main window comes forward, in front of the picture window where they overlap.
        clickAt(uncoveredPointOfMainWindow(main, view.get(), picture));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == view.get(); },
                                    kPatience));
        clickOn(view->thumbnail(), thumbnail);
        EXPECT_TRUE(QTest::qWaitFor([picture] { return QApplication::activeWindow() == picture; },
                                    kPatience));
        settle(picture);
        const std::optional<QPoint> after = placeOnScreen(screenshot(), picture);
        EXPECT_TRUE(after.has_value());
        // Activated where the compositor offers it, the window stays where the learner put it
        // (mapped again, it goes where the compositor puts a new window).
        if (compositorOffersActivation()) {
            EXPECT_EQ(after.value_or(QPoint()), before);
        }
        EXPECT_EQ(picture->size(), kPictureWindowSize);
    }
}

}  // namespace
}  // namespace miv::qt
