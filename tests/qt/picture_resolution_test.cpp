// At the normal scale the picture boxes read the normal pictures only: the 2x pictures for
// high-DPI screens cost nothing here, not one decode; the first frame decodes none at all.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "widgets/picture_store.h"
#include "widgets/picture_view.h"
#include "widgets/start_picture.h"

namespace miv::qt {
namespace {

TEST(PicturesAtTheNormalScale, TheFirstFrameDecodesNoPicture) {
    ShownMainWindow shown;
    ASSERT_EQ(shown.view->devicePixelRatio(), 1.0);
    ASSERT_EQ(shown.view->thumbnail()->picture(), 22);
    const QImage frame = shown.view->grab().toImage();
    ASSERT_FALSE(frame.isNull());

    // The thumbnail's picture at start is built in decoded: the store keeps the built-in pixels
    // themselves, not a decoded copy, and nothing else.
    EXPECT_EQ(shown.pictures.kept(), 1);
    EXPECT_TRUE(shown.pictures.keeps(22, 1));
    EXPECT_EQ(shown.pictures.image(22, 1.0).constBits(), kStartPicture.pixels);
    // The 2x pictures are not even registered: their resource pages stay out of the start's memory.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/pictures/22@2x.jpg")));
}

// The built-in start picture is what the JPEG reader makes of the picture's file, pixel for pixel,
// so that the first frame looks as it would with the file decoded; the other pictures are decoded.
TEST(PicturesAtTheNormalScale, TheBuiltInStartPictureIsTheDecodedFile) {
    ASSERT_EQ(kStartPicture.number, 22);
    QImageReader reader(QStringLiteral(":/pictures/22.jpg"), "jpg");
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
    PictureStore pictures;
    EXPECT_EQ(pictures.image(22, 1.0), decoded);
    EXPECT_EQ(pictures.image(22, 1.0).format(), decoded.format());

    const QImage& other = pictures.image(21, 1.0);
    EXPECT_EQ(other.size(), QSize(160, 120));
    EXPECT_NE(other.constBits(), kStartPicture.pixels);
    EXPECT_EQ(other, QImage(pictures.builtInResource(21, 1.0), "jpg"));
}

TEST(PicturesAtTheNormalScale, ARatioOfOneReadsTheNormalFileAtItsOwnPixelSize) {
    PictureStore pictures;
    EXPECT_EQ(pictures.builtInResource(22, 1.0), QStringLiteral(":/pictures/22.jpg"));
    const QImage& picture = pictures.image(22, 1.0);
    EXPECT_EQ(picture.size(), QSize(120, 160));
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    EXPECT_FALSE(pictures.keeps(22, 2));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/pictures/22@2x.jpg")));
}

}  // namespace
}  // namespace miv::qt
