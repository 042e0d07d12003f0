// Window sizes under a real window manager, which puts its frame around every window once it has
// mapped it: the learner sees the same client area at every opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "forms/colour/cwiat.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"

namespace miv::qt {
namespace {

// Lets the window manager map, frame and place a window (its frame comes in a later event).
void settle(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
}

class UnderAWindowManager : public ::testing::Test, public ShownMainWindow {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        settle(view.get());
    }
};

TEST_F(UnderAWindowManager, TheWindowManagerFramesTheMainWindow) {
    // Without a frame the test proves nothing about frames.
    EXPECT_GT(view->frameGeometry().height(), view->geometry().height());
    EXPECT_EQ(view->clientArea()->size(), QSize(kDesignedClientWidth, kDesignedClientHeight));
}

TEST_F(UnderAWindowManager, ThePictureWindowShowsItsWholeDisplayBoxAtEveryOpening) {
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
        PictureWindowView* window = view->pictureWindow();
        ASSERT_NE(window, nullptr);
        settle(window);
        // The display box fills the client area exactly, no empty strip beside or below it, and
        // the window manager's frame goes around it.
        EXPECT_EQ(window->displayBox()->size(), QSize(113, 121));
        EXPECT_EQ(window->displayBox()->geometry(), window->rect());
        EXPECT_GT(window->frameGeometry().height(), window->height());
        window->close();  // the frame's close box: hidden until the next click
        QTest::qWait(100);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(UnderAWindowManager, TheMainWindowKeepsItsClientSizeThroughSaveAndCancel) {
    const QSize client = view->clientArea()->size();
    for (const bool save : {true, false, true}) {
        SCOPED_TRACE(save ? "Запис" : "Отказ");
        view->menuBar()->actions()[1]->trigger();  // "Color"
        ColourWindowView* colours = view->colourWindow();
        ASSERT_NE(colours, nullptr);
        settle(colours);
        colours->menuBar()->actions()[save ? 0 : 1]->trigger();
        QTest::qWait(200);
        EXPECT_EQ(view->clientArea()->size(), client);
        QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
        settle(view->pictureWindow());
        view->pictureWindow()->close();
        EXPECT_EQ(view->clientArea()->size(), client);
    }
}

}  // namespace
}  // namespace miv::qt
