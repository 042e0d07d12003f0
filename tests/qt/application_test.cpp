#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>

#include "qt_printers.h"
#include "widgets/units.h"

namespace miv::qt {
namespace {

// view_test_main sets the application up as the program does.
TEST(Application, TheFormsFontIsTheApplicationFont) {
    EXPECT_EQ(QApplication::font(), toQFont(FontSpec{}));
}

TEST(Application, TheMenuBarOverflowIconIsThereWhenDrawn) {
    QStyle* style = QApplication::style();
    const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(deferred.isNull());
    const QImage drawn = deferred.pixmap(16, 16).toImage();
    ASSERT_FALSE(drawn.isNull());
    bool anyInk = false;
    for (int y = 0; y < drawn.height() && !anyInk; ++y) {
        for (int x = 0; x < drawn.width() && !anyInk; ++x) {
            anyInk = qAlpha(drawn.pixel(x, y)) != 0;
        }
    }
    EXPECT_TRUE(anyInk);
    // Other standard icons come straight from the platform style.
    EXPECT_FALSE(style->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

// The test command installs qt6-translations-l10n, as the package recommends it.
TEST(Application, QtsOwnTextsAreBulgarian) {
    const QString copy = QCoreApplication::translate("QWidgetTextControl", "&Copy");
    EXPECT_NE(copy, QStringLiteral("&Copy"));
    EXPECT_TRUE(copy.contains(QStringLiteral("Копира"))) << copy.toStdString();
}

}  // namespace
}  // namespace miv::qt
