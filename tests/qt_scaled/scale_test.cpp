// Run with QT_SCALE_FACTOR=2. Qt's device-independent pixels keep every control at its design
// place and size of the normal scale, while the screen pixels it covers double.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "forms/main/miv.h"
#include "views/main_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"

namespace miv::qt {
namespace {

TEST(MainWindowAtTwiceTheScale, ControlsKeepTheirGeometryWhileTheirScreenPixelsDouble) {
    MIV form;
    form.Form_Load();
    MainWindowView view(form);
    view.show();
    ASSERT_EQ(view.devicePixelRatio(), 2.0);

    // The geometry at the normal scale (twips / 15).
    const std::vector<std::pair<QWidget*, QRect>> controls{
        {view.list(0), QRect(8, 32, 236, 137)},      {view.list(1), QRect(251, 32, 372, 137)},
        {view.list(2), QRect(56, 176, 625, 99)},     {view.button(0), QRect(80, 280, 81, 25)},
        {view.button(1), QRect(312, 280, 81, 25)},   {view.button(2), QRect(560, 280, 81, 25)},
        {view.button(3), QRect(648, 3, 81, 25)},     {view.countLabel(), QRect(296, 0, 97, 25)},
        {view.textBox(), QRect(120, 312, 609, 137)}, {view.verdictBox(), QRect(696, 208, 33, 33)},
        {view.thumbnail(), QRect(8, 312, 105, 89)},
    };
    EXPECT_EQ(view.clientArea()->width(), 750);  // the outer width; any frame goes around it
    EXPECT_EQ(view.clientArea()->height(), 467);
    for (const auto& [widget, geometry] : controls) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_EQ(widget->geometry(), geometry);
        const QPixmap pixels = widget->grab();
        EXPECT_EQ(pixels.size(), geometry.size() * 2);
        EXPECT_EQ(pixels.devicePixelRatio(), 2.0);
    }
}

}  // namespace
}  // namespace miv::qt
