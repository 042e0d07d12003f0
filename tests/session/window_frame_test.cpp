// The windows' frames under the xfwm4 window manager: what each frame offers, as the window
// manager tells it in the window's _NET_WM_ALLOWED_ACTIONS.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"

namespace miv::qt {
namespace {

// The window manager's actions for the window, as xprop prints them.
QString allowedActions(QWidget* window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// Waits until the window manager has framed the window and told its actions.
QString settledActions(QWidget* window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QString actions;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        actions = allowedActions(window);
        return actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE"));
    }));
    return actions;
}

class WindowFrames : public ::testing::Test, public ShownMainWindow {
  protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")); }
};

TEST_F(WindowFrames, NoFrameOffersMaximiseAndThePictureWindowsNoMinimise) {
    view->menuBar()->actions()[1]->trigger();  // "Color"
    QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
    ASSERT_NE(view->colourWindow(), nullptr);
    ASSERT_NE(view->pictureWindow(), nullptr);
    const struct {
        QWidget* window;
        bool minimise;
    } cases[] = {{view.get(), true}, {view->colourWindow(), true}, {view->pictureWindow(), false}};
    for (const auto& [window, minimise] : cases) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        const QString actions = settledActions(window);
        EXPECT_FALSE(actions.contains(QLatin1String("MAXIMIZE"))) << actions.toStdString();
        EXPECT_EQ(actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), minimise)
            << actions.toStdString();
    }
}

}  // namespace
}  // namespace miv::qt
