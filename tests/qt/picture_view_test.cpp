/*
 * Checks the views that show pictures. Ids 1 to 28 decode from the built-in store, and ids 0 and
 * 29 give a null image. The thumbnail shows picture 22's top-left region unscaled. A click opens a
 * tool window that shows the same region, and closing that window only hides it. A key press opens
 * it again, and a selection in the left list hides it and switches the thumbnail to picture 23.
 * expectShowsTopLeftOf compares sampled pixels of a grab with the same picture taken from a fresh
 * PictureStore.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "forms/main/miv.h"
#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/main_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_store.h"
#include "widgets/picture_view.h"

namespace miv::qt {
namespace {

// The widget's inner area must show the picture's top-left region pixel for pixel, the picture
// as a store of its own gives it.
void expectShowsTopLeftOf(PictureView* view, PictureId id) {
    // A store of its own, apart from the view's, gives the expected pixels.
    PictureStore pictures;
    // Both images are converted to RGB32 so that pixelColor comparisons do not depend on the
    // picture's own format.
    const QImage picture = pictures.image(id).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull()) << "picture " << id;
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // contentsRect leaves out the frame, so each sample point is offset by its top-left corner.
    const QRect inner = view->contentsRect();
    // The inner area's corners are among the samples, so any offset or scaling shows up at the
    // edges.
    for (const QPoint p : {QPoint(0, 0), QPoint(20, 30), QPoint(inner.width() - 1, 0),
                           QPoint(inner.width() - 1, inner.height() - 1), QPoint(50, 60)}) {
        EXPECT_EQ(shown.pixelColor(inner.topLeft() + p), picture.pixelColor(p))
            << "picture " << id << " at " << p.x() << "," << p.y();
    }
}

TEST(PictureViews, EveryBuiltInPictureIsEmbeddedAndDecodes) {
    PictureStore pictures;
    // Every id from 1 to 28 must be embedded, and the ids just outside that range must give
    // nothing.
    for (PictureId id = 1; id <= 28; ++id) {
        const QImage& image = pictures.image(id);
        EXPECT_FALSE(image.isNull()) << id;
    }
    EXPECT_TRUE(pictures.image(0).isNull());
    EXPECT_TRUE(pictures.image(29).isNull());
}

class PictureWindowTest : public ::testing::Test, protected ShownMainWindow {};

TEST_F(PictureWindowTest, ThumbnailShowsTheTopLeftOfThePictureUnscaled) {
    EXPECT_EQ(view->thumbnail()->picture(), 22);
    // The thumbnail is smaller than the 120 by 160 picture, so only its top-left part fits,
    // unscaled.
    EXPECT_EQ(view->thumbnail()->size(), QSize(105, 89));
    expectShowsTopLeftOf(view->thumbnail(), 22);
    ASSERT_NE(view->pictureWindow(), nullptr);
    EXPECT_FALSE(view->pictureWindow()->isVisible());
}

TEST_F(PictureWindowTest, ThumbnailClickOpensThePictureWindowAndASelectionHidesIt) {
    QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
    PictureWindowView* window = view->pictureWindow();
    ASSERT_TRUE(window->isVisible());
    // The window's title comes from the form's picture window caption.
    EXPECT_EQ(window->windowTitle().toStdString(), form.pictureWindow()->window.caption());
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    EXPECT_EQ(window->displayBox()->size(), QSize(113, 121));
    // The outer size of 1795 x 2065 twips less the designed frame: the client area is the box.
    EXPECT_EQ(window->size(), window->displayBox()->size());
    expectShowsTopLeftOf(window->displayBox(), 22);

    // A second click reuses the same window object instead of making a new one.
    QTest::mouseClick(view->thumbnail(), Qt::LeftButton);
    EXPECT_EQ(view->pictureWindow(), window);

    window->close();  // its close box only hides it
    EXPECT_FALSE(window->isVisible());
    // Hiding the window is mirrored into the form, whose window is no longer shown.
    EXPECT_FALSE(form.pictureWindow()->window.shown());
    // The keyboard opens it too: Space on the focused thumbnail.
    QTest::keyClick(view->thumbnail(), Qt::Key_Space);
    EXPECT_TRUE(window->isVisible());

    QListWidget* left = view->list(kLeft);
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {},
                      left->visualItemRect(left->item(1)).center());  // "Божур", item 23
    // The selection both hides the window and gives the thumbnail the selected row's picture.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(view->thumbnail()->picture(), 23);
    expectShowsTopLeftOf(view->thumbnail(), 23);
}

}  // namespace
}  // namespace miv::qt
