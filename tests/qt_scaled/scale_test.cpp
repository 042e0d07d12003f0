// Run with QT_SCALE_FACTOR=2. Qt's device-independent pixels keep every control at its design
// place and size of the normal scale, while the screen pixels it covers double.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include "shown_main_window.h"
#include "views/main_window_view.h"

namespace miv::qt {
namespace {

TEST(MainWindowAtTwiceTheScale, ControlsKeepTheirGeometryWhileTheirScreenPixelsDouble) {
    const ShownMainWindow shown;
    const MainWindowView& view = *shown.view;
    ASSERT_EQ(view.devicePixelRatio(), 2.0);

    // The geometry at the normal scale (twips / 15).
    EXPECT_EQ(view.clientArea()->width(), kDesignedClientWidth);
    EXPECT_EQ(view.clientArea()->height(), kDesignedClientHeight);
    for (const DesignedPlace& control : designedGeometry(view)) {
        SCOPED_TRACE(control.name);
        EXPECT_EQ(control.widget->geometry(), control.geometry);
        const QPixmap pixels = control.widget->grab();
        EXPECT_EQ(pixels.size(), control.geometry.size() * 2);
        EXPECT_EQ(pixels.devicePixelRatio(), 2.0);
    }
}

}  // namespace
}  // namespace miv::qt
