/*
 * Tests the main window as a desktop program: the application's identity and icon, accessible
 * names, the Tab order, the keys that press buttons or show and hide windows, and the focus ring.
 * DesktopTest sets the application identity in its constructor body, which runs after
 * ShownMainWindow has shown the window. Its focusAndPress activates the window, lets the
 * activation event arrive, focuses the widget and sends the key to whatever has the focus, as a
 * real keyboard would. ringedAt samples the two lines of the focus mark around a rectangle in a
 * grabbed image, and showsRing looks for a visible QFocusFrame in a window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

#include "forms/colour/appearance_store.h"
#include "forms/main/miv.h"
#include "program/application_identity.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/main_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "wrapped_handlers.h"

namespace miv::qt {
namespace {

using miv::testing::countRuns;

// Whether the focus mark rings `control` (in the image's coordinates) just outside its edges: a
// black line two pixels out and a white line one pixel out, on each side.
::testing::AssertionResult ringedAt(const QImage& image, const QRect& control) {
    // For a control at (10, 10) of size 20 × 20, whose right edge is 29 because QRect is
    // inclusive, the black line runs at x 8 and 31 and the white line at x 9 and 30.
    const QRect black = control.adjusted(-2, -2, 2, 2);
    const QRect white = control.adjusted(-1, -1, 1, 1);
    for (const auto& [line, colour] :
         {std::pair{black, QColor(Qt::black)}, std::pair{white, QColor(Qt::white)}}) {
        const QPoint centre = line.center();
        // Six samples per line, the middle of each side and two opposite corners, catch a ring
        // missing on any side without reading the whole outline.
        for (const QPoint point :
             {QPoint(centre.x(), line.top()), QPoint(centre.x(), line.bottom()),
              QPoint(line.left(), centre.y()), QPoint(line.right(), centre.y()), line.topLeft(),
              line.bottomRight()}) {
            // The first wrong pixel ends the check and reports its place and both colours.
            if (image.pixelColor(point) != colour) {
                return ::testing::AssertionFailure()
                       << "at (" << point.x() << ", " << point.y() << ") "
                       << image.pixelColor(point).name().toStdString() << " instead of "
                       << colour.name().toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The ring a window shows, if any.
bool showsRing(const QWidget* window) {
    // The frame can sit anywhere below the window; when none exists or it is hidden, no ring
    // shows.
    const auto* ring = window->findChild<QFocusFrame*>();
    return ring != nullptr && ring->isVisible();
}

// The main window as the program starts it.
class DesktopTest : public ::testing::Test, protected ShownMainWindow {
  protected:
    // The constructor body runs after the ShownMainWindow base, so the identity is set once the
    // main window already exists.
    DesktopTest() { setApplicationIdentity(); }
    // Activates the main window, focuses the widget and presses the key as the learner would:
    // the key goes to the active window, which hands it to its focus widget.
    void focusAndPress(QWidget* widget, Qt::Key key) {
        view->activateWindow();
        // Without letting the activation event in, the window is not yet active, setFocus may not
        // take, and the ASSERT below would fail.
        QCoreApplication::processEvents();  // the platform reports the activation as an event
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus());
        // A null widget makes QTest send the key to the active window, which hands it to its focus
        // widget, the route a real keypress takes.
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    }
    static QString accessibleName(QObject* object) {
        // Objects without an accessible interface give null here, and the empty name then counts
        // as unnamed.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(object);
        return access != nullptr ? access->text(QAccessible::Name) : QString();
    }
};

TEST_F(DesktopTest, TheApplicationShowsItsBuiltIn32PixelIconIn16Colours) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.miv_bilki.miv"));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Exactly one built-in size, 32 × 32.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // Equal cache keys show that the window uses the application's very icon rather than an equal
    // copy.
    EXPECT_EQ(view->windowIcon().cacheKey(), icon.cacheKey());

    // The icon theme's PNG, as installed, is the same picture.
    const QImage installed(QStringLiteral(MIV_ICON_DIR "/miv-32.png"));
    EXPECT_EQ(installed.size(), QSize(32, 32));
    EXPECT_EQ(installed.format(), QImage::Format_Indexed8);
    EXPECT_LE(installed.colorCount(), 16);
    // Both sides are converted to ARGB32 so that the indexed file and the icon's pixmap compare
    // pixel by pixel.
    EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              installed.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(DesktopTest, EveryVisibleControlHasAnAccessibleName) {
    int named = 0;
    // Only direct children of the client area are checked; the visible ones must number ten.
    for (QWidget* control :
         view->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            SCOPED_TRACE(control->metaObject()->className());
            EXPECT_FALSE(accessibleName(control).isEmpty());
            ++named;
        }
    }
    EXPECT_EQ(named,
              10);  // three lists, four buttons, the count label, the text box, the thumbnail

    // The menu bar must expose its two commands to accessibility under their names, "Exit" first.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view->menuBar());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), 2);
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), QStringLiteral("Exit"));
    EXPECT_EQ(menu->child(1)->text(QAccessible::Name), QStringLiteral("Color"));
}

TEST_F(DesktopTest, TabGoesThroughTheControlsInDesignOrder) {
    // Every control that can take the focus at some time: the verdict shows after grading,
    // "Оцени" is enabled once enough pairs are chosen.
    form.Prowerka[kVerdictBox].setVisible(true);
    form.Uprawl[kOceni].setEnabled(true);

    std::vector<QWidget*> visited;
    QWidget* widget = view->list(kLeft);
    // The do-while leaves the left list once and stops when the focus chain returns to it, so
    // every widget in the ring is visited once.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()) {
            visited.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != view->list(kLeft));

    const std::vector<QWidget*> design{
        view->list(kLeft),     view->list(kRight),   view->list(kPairs), view->button(kIzbrah),
        view->button(kWyrni),  view->button(kOceni), view->verdictBox(), view->textBox(),
        view->button(kObqsni), view->thumbnail()};
    EXPECT_EQ(visited, design);
}

TEST_F(DesktopTest, AClickInTheTextBoxFocusesItAndTabMovesOnInDesignOrder) {
    view->activateWindow();
    QCoreApplication::processEvents();
    // The first click makes the text selectable, and the second must still leave the focus in the
    // text box.
    for (int click = 0; click < 2; ++click) {  // the first click makes the text selectable
        QTest::mouseClick(view->textBox()->widget(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(view->textBox()->hasFocus());
    }
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->button(kObqsni));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), view->textBox());
}

TEST_F(DesktopTest, EnterOrSpaceOnTheFocusedThumbnailShowsThePictureWindow) {
    // Clicking row 3 of the left list makes the picture window in both the form and the view
    // before the keys are tried.
    const QRect row = view->list(kLeft)->visualItemRect(view->list(kLeft)->item(3));
    QTest::mouseClick(view->list(kLeft)->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_NE(form.pictureWindow(), nullptr);
    ASSERT_NE(view->pictureWindow(), nullptr);

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        // The window is hidden before each key, so each of Space, Return and Enter must show it by
        // itself.
        form.pictureWindow()->window.hide();
        ASSERT_FALSE(view->pictureWindow()->isVisible());
        focusAndPress(view->thumbnail(), key);
        EXPECT_TRUE(form.pictureWindow()->window.shown());
        EXPECT_TRUE(view->pictureWindow()->isVisible());
    }
}

TEST_F(DesktopTest, SpaceOnAFocusedButtonPressesItOnce) {
    ASSERT_EQ(form.Slowo[kPairs].count(), 0);
    focusAndPress(view->button(kIzbrah), Qt::Key_Space);  // "Избрах": one pair more
    EXPECT_EQ(form.Slowo[kPairs].count(), 1);
}

TEST_F(DesktopTest, AltReachesTheMenuBarWhoseCommandsRunOnEnter) {
    int ended = 0;
    QObject::connect(view.get(), &MainWindowView::endRequested, [&] { ++ended; });
    focusAndPress(view->list(kLeft), Qt::Key_Alt);
    EXPECT_EQ(QApplication::focusWidget(), view->menuBar());
    // Alt put the menu bar in keyboard mode on its first command, so Return runs "Exit".
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);  // the first, "Exit"
    EXPECT_EQ(ended, 1);
}

TEST_F(DesktopTest, EnterOrKeypadEnterOnAFocusedButtonPressesItOnce) {
    int runs = 0;
    countRuns(form.Uprawl[kIzbrah], runs);
    focusAndPress(view->button(kIzbrah), Qt::Key_Return);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(form.Slowo[kPairs].count(), 1);  // "Избрах": one pair more

    ASSERT_EQ(QApplication::focusWidget(), view->button(kIzbrah));
    // A keypad Enter carries KeypadModifier, as a real keypad sends it.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs, 2);
    // A held Enter presses once, as a held Space does.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(view->button(kIzbrah), &repeated);
    EXPECT_EQ(runs, 2);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    EXPECT_EQ(runs, 3);
}

TEST_F(DesktopTest, EscapeHidesThePictureWindowAsItsCloseBoxDoes) {
    focusAndPress(view->thumbnail(), Qt::Key_Return);
    ASSERT_NE(view->pictureWindow(), nullptr);
    ASSERT_TRUE(view->pictureWindow()->isVisible());
    // The picture window is activated and its display box focused so that Escape goes to that
    // window.
    view->pictureWindow()->activateWindow();
    QCoreApplication::processEvents();
    view->pictureWindow()->displayBox()->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(form.pictureWindow()->window.shown());
    EXPECT_FALSE(view->pictureWindow()->isVisible());

    focusAndPress(view->thumbnail(), Qt::Key_Return);  // and the thumbnail shows it again
    EXPECT_TRUE(view->pictureWindow()->isVisible());
}

TEST_F(DesktopTest, EscapeOnAnyControlOfTheColourWindowIsOtkazOnce) {
    // Each round opens a new window, so the controls are picked through functions applied to the
    // window of that round.
    const std::vector<std::function<QWidget*(ColourWindowView&)>> controls{
        [](ColourWindowView& w) { return w.swatch(); },
        [](ColourWindowView& w) { return w.slider(kGreen); },
        [](ColourWindowView& w) { return w.sizeList(); },
        [](ColourWindowView& w) { return w.sample(); },
        [](ColourWindowView& w) { return w.option(AppearanceStore::kTextInk); }};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(i);
        view->menuBar()->actions()[1]->trigger();  // "Color"
        // The QPointer turns null once the window is deleted, so the checks after Escape never
        // touch a freed widget.
        const QPointer<ColourWindowView> window = view->colourWindow();
        ASSERT_NE(window, nullptr);
        int runs = 0;
        countRuns(window->model().mnu_Otkaz, runs);
        window->activateWindow();
        QCoreApplication::processEvents();
        QWidget* control = controls[i](*window);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(form.colourWindow(), nullptr);
        // The window may already be deleted or only hidden; the processEvents below lets the
        // deletion run before the next round opens a new one.
        EXPECT_TRUE(window.isNull() || !window->isVisible());  // it goes at the next turn
        QCoreApplication::processEvents();
    }
}

TEST_F(DesktopTest, TabRingsEachControlItReachesAndAClickAloneDoesNot) {
    view->activateWindow();
    QCoreApplication::processEvents();
    QListWidget* left = view->list(kLeft);
    // A mouse click gives the focus to the left list but no ring; only a keyboard move shows it.
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {},
                      left->visualItemRect(left->item(2)).center());
    ASSERT_TRUE(left->hasFocus());
    EXPECT_FALSE(showsRing(view.get()));

    // "Оцени" is disabled and the verdict hidden at start.
    const std::vector<QWidget*> reached{
        view->list(kRight), view->list(kPairs),    view->button(kIzbrah), view->button(kWyrni),
        view->textBox(),    view->button(kObqsni), view->thumbnail(),     view->list(kLeft)};
    for (QWidget* control : reached) {
        SCOPED_TRACE(control->accessibleName().toStdString());
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_TRUE(showsRing(view.get()));
        // The control's rectangle is mapped into the main window's coordinates so that it matches
        // the grabbed image.
        EXPECT_TRUE(ringedAt(view->grab().toImage(),
                             QRect(control->mapTo(view.get(), QPoint(0, 0)), control->size())));
    }
    // Once the keyboard has moved the focus, the mark follows a click too.
    QTest::mouseClick(view->button(kWyrni), Qt::LeftButton);
    ASSERT_TRUE(view->button(kWyrni)->hasFocus());
    EXPECT_TRUE(ringedAt(view->grab().toImage(),
                         view->button(kWyrni)->geometry().translated(view->clientArea()->pos())));
}

TEST_F(DesktopTest, AloneAltMarksTheMenuBarsCurrentCommand) {
    const QImage before = view->menuBar()->grab().toImage();
    focusAndPress(view->list(kLeft), Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), view->menuBar());
    const QRect exit = view->menuBar()->actionGeometry(view->menuBar()->actions()[0]);
    const QImage marked = view->menuBar()->grab().toImage();
    EXPECT_NE(marked, before);
    // Shrunk by two pixels, the black line lies on the edge of the action's own rectangle and the
    // white line one pixel inside it.
    EXPECT_TRUE(ringedAt(marked, exit.adjusted(2, 2, -2, -2)));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);  // the keyboard mode ends
    // After Escape the menu bar must paint exactly as it did before Alt.
    EXPECT_EQ(view->menuBar()->grab().toImage(), before);
}

}  // namespace
}  // namespace miv::qt
