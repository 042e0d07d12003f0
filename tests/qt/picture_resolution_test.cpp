// At the normal scale the picture boxes read the normal pictures only: the 2x pictures for
// high-DPI screens cost nothing here, not one decode.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStringList>

#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "widgets/picture_view.h"

namespace miv::qt {
namespace {

bool anyFor2x(const QStringList& resources) {
    for (const QString& resource : resources) {
        if (resource.contains(QStringLiteral("@2x"))) {
            return true;
        }
    }
    return false;
}

TEST(PicturesAtTheNormalScale, TheFirstFrameDecodesTheThumbnailsNormalPictureOnly) {
    const qsizetype before = decodedPictureResources().size();
    const ShownMainWindow shown;
    ASSERT_EQ(shown.view->devicePixelRatio(), 1.0);
    ASSERT_EQ(shown.view->thumbnail()->picture(), 22);
    const QImage frame = shown.view->grab().toImage();
    ASSERT_FALSE(frame.isNull());

    const QStringList& decoded = decodedPictureResources();
    EXPECT_TRUE(decoded.contains(QStringLiteral(":/pictures/22.jpg")))
        << decoded.join(' ').toStdString();
    for (qsizetype i = before; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded[i], QStringLiteral(":/pictures/22.jpg"));  // at most this one, once
    }
    EXPECT_FALSE(anyFor2x(decoded)) << decoded.join(' ').toStdString();
    // Not even registered: their resource pages stay out of the start's memory.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/pictures/22@2x.jpg")));
}

TEST(PicturesAtTheNormalScale, ARatioOfOneReadsTheNormalFileAtItsOwnPixelSize) {
    EXPECT_EQ(pictureResource(22, 1.0), QStringLiteral(":/pictures/22.jpg"));
    const QImage& picture = pictureImage(22, 1.0);
    EXPECT_EQ(picture.size(), QSize(120, 160));
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    EXPECT_FALSE(anyFor2x(decodedPictureResources()));
}

}  // namespace
}  // namespace miv::qt
