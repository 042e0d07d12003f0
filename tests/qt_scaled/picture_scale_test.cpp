// Run with QT_SCALE_FACTOR=2. On a screen with twice the pixels the picture boxes draw the pictures
// drawn at twice the resolution (N@2x.jpg) pixel for pixel at the same logical place and size,
// not the normal pictures scaled up.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_store.h"
#include "widgets/picture_view.h"

namespace miv::qt {
namespace {

QImage readResource(const QString& resource) {
    QImageReader reader(resource, "jpg");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Every screen pixel of the box's inner area must be the pixel of the 2x file at the same place.
void expectShowsTheTopLeftOf2x(PictureStore& pictures, PictureView* box, PictureId id) {
    // The 2x resource as the program reads it (it registers the 2x pictures when first asked).
    const QImage expected = readResource(pictures.builtInResource(id, 2.0));
    ASSERT_EQ(pictures.builtInResource(id, 2.0), QStringLiteral(":/pictures/%1@2x.jpg").arg(id));
    ASSERT_FALSE(expected.isNull());
    const QPixmap grabbed = box->grab();
    ASSERT_EQ(grabbed.devicePixelRatio(), 2.0);
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inner(box->contentsRect().topLeft() * 2, box->contentsRect().size() * 2);
    ASSERT_LE(inner.width(), expected.width());
    ASSERT_LE(inner.height(), expected.height());
    int different = 0;
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            if (shown.pixel(inner.left() + x, inner.top() + y) != expected.pixel(x, y)) {
                ++different;
            }
        }
    }
    EXPECT_EQ(different, 0) << "of " << inner.width() * inner.height() << " pixels, picture " << id;
}

class PicturesAtTwiceTheScale : public ::testing::Test, protected ShownMainWindow {};

TEST_F(PicturesAtTwiceTheScale, TheThumbnailAndThePictureWindowShowThe2xPicture) {
    ASSERT_EQ(view->devicePixelRatio(), 2.0);
    ASSERT_EQ(view->thumbnail()->picture(), 22);
    expectShowsTheTopLeftOf2x(pictures, view->thumbnail(), 22);

    QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
    ASSERT_TRUE(view->pictureWindow()->isVisible());
    expectShowsTheTopLeftOf2x(pictures, view->pictureWindow()->displayBox(), 22);

    // The first frame at this scale reads the 2x file only, not the normal one as well.
    EXPECT_TRUE(pictures.keeps(22, 2));
    EXPECT_FALSE(pictures.keeps(22, 1));
}

TEST_F(PicturesAtTwiceTheScale, TheShownPixelsAreSharperThanTheNormalPictureScaledUp) {
    // The guard that the comparison above can fail: the normal picture scaled up to the same
    // screen pixels differs from the 2x drawing in many of them.
    const QImage normal = readResource(QStringLiteral(":/pictures/22.jpg"));
    const QImage upscaled = normal.scaled(normal.size() * 2);
    const QImage shown = view->thumbnail()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inner(view->thumbnail()->contentsRect().topLeft() * 2,
                      view->thumbnail()->contentsRect().size() * 2);
    int different = 0;
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            if (shown.pixel(inner.left() + x, inner.top() + y) != upscaled.pixel(x, y)) {
                ++different;
            }
        }
    }
    EXPECT_GT(different, inner.width() * inner.height() / 10);
}

TEST(PictureImages, AboveARatioOfOneTheyAreThe2xFilesAtTheNormalLogicalSize) {
    PictureStore pictures;
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(pictures.builtInResource(7, ratio), QStringLiteral(":/pictures/7@2x.jpg"));
        const QImage& picture = pictures.image(7, ratio);
        EXPECT_EQ(picture.size(), QSize(172, 320));
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(86, 160));
    }
    EXPECT_EQ(pictures.image(7, 1.0).size(), QSize(86, 160));
    EXPECT_TRUE(pictures.image(0, 2.0).isNull());
    EXPECT_TRUE(pictures.image(29, 2.0).isNull());
}

}  // namespace
}  // namespace miv::qt
