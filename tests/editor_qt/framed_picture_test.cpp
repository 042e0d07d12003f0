// SPDX-License-Identifier: GPL-3.0-or-later
#include "framed_picture.h"

#include <gtest/gtest.h>

#include "content_reader/picture_check.h"
#include "picture_source.h"
#include "test_pictures.h"

namespace picture_chooser {
namespace {

using test::encoded;
using test::gradient;

// Loads the bytes as JPEG only, so bytes of any other kind give a null image of size 0 x 0 and the
// size checks below fail.
QImage decoded(const std::shared_ptr<const std::string>& bytes) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                       static_cast<int>(bytes->size()), "JPEG");
    return image;
}

// Runs the content reader's own check at the given scale and wants neither an error nor a warning;
// a failed ASSERT here ends only this helper, so the calling test goes on to its next check.
void expectReaderTakes(const std::shared_ptr<const std::string>& bytes, int scale) {
    ASSERT_NE(bytes, nullptr);
    const content_set::PictureVerdict verdict = content_set::checkPicture(*bytes, scale);
    EXPECT_EQ(verdict.error, "") << "scale " << scale;
    EXPECT_EQ(verdict.warning, "") << "scale " << scale;
}

// Each original through the decoder and the encoder as the dialog's OK does it, with the frame
// the chooser starts with and with a small one.
TEST(FramedPicture, PassesTheReadersCheckAtBothScales) {
    // smallFrame swaps the starting frame for a 150-wide one; hasDoubled says whether a 2x picture
    // is expected, which the cases make false for that frame and for the 20 x 20 original, both
    // narrower than the 226 pixels of a 2x picture.
    struct Case {
        const char* name;
        QImage image;
        const char* kind;
        bool smallFrame;
        bool hasDoubled;
    };
    const Case cases[] = {
        {"a phone photo", gradient(4000, 3000), "JPEG", false, true},
        {"a part of a phone photo", gradient(4000, 3000), "JPEG", true, false},
        {"a PNG with transparency", gradient(640, 480, QImage::Format_ARGB32), "PNG", false, true},
        {"a grey PNG", gradient(300, 300).convertToFormat(QImage::Format_Grayscale8), "PNG", false,
         true},
        {"a tiny picture", gradient(20, 20), "PNG", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto original = encoded(c.image, c.kind);
        std::string error;
        const auto source = decodePicture(original, "p", error);
        ASSERT_TRUE(source.has_value()) << error;
        const PixelSize size{source->image.width(), source->image.height()};
        // The frame the chooser opens with on this size, so the case tests what OK gives when
        // nothing is moved.
        CropFrame frame = startFrame(size);
        if (c.smallFrame) {
            // Height 0 leaves fittedFrame to derive the height from the width in the 113:121
            // proportion, so 150 wide comes to about 161 high.
            frame = fittedFrame({100, 200, 150, 0}, size);
        }
        const editor::ItemPicture picture = framedPicture(source->image, source->bytes, frame);
        expectReaderTakes(picture.normal, 1);
        // The normal picture is 113 x 121 whatever the frame's size, and the 2x one is exactly
        // double that.
        EXPECT_EQ(decoded(picture.normal).size(), QSize(113, 121));
        EXPECT_EQ(picture.doubled != nullptr, c.hasDoubled);
        if (picture.doubled) {
            expectReaderTakes(picture.doubled, 2);
            EXPECT_EQ(decoded(picture.doubled).size(), QSize(226, 242));
        }
        // The same shared pointer, not only equal bytes: the picture keeps the file's bytes as
        // they came in.
        EXPECT_EQ(picture.original, original);
        // A fresh encoding of the case's image must match the kept original byte for byte.
        EXPECT_EQ(*picture.original, *encoded(c.image, c.kind));  // the file's bytes unchanged
        EXPECT_EQ(picture.frame, frame);
    }
}

// The part inside the frame is what the picture shows: the dark bar of the original's left third
// is in the picture's left only when the frame covers it.
TEST(FramedPicture, ShowsThePartInsideTheFrame) {
    const QImage original = gradient(900, 600);
    const PixelSize size{900, 600};
    // Both frames are 300 wide over a 900-wide original whose first 300 columns are the dark bar;
    // the left frame covers the bar exactly and the right one starts 200 pixels past it.
    const QImage left = framedPart(original, fittedFrame({0, 0, 300, 0}, size), {113, 121});
    const QImage right = framedPart(original, fittedFrame({500, 0, 300, 0}, size), {113, 121});
    // Column 10 of the 113-wide picture maps to about column 27 of the original, which is inside
    // the bar for the left frame; the bar's colour (20, 20, 20) has a grey of 20, under the bound
    // of 40.
    EXPECT_LT(qGray(left.pixel(10, 60)), 40);
    EXPECT_GT(qGray(right.pixel(10, 60)), 60);
}

TEST(FramedPicture, ThumbnailIsThePicturesTopLeft) {
    QImage picture = gradient(113, 121);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    // The thumbnail is cut out, not scaled: its corner pixels equal the same pixels of the
    // picture, so the red mark at 0,0 survives.
    const QImage thumbnail = thumbnailPart(picture);
    EXPECT_EQ(thumbnail.size(), QSize(105, 89));
    EXPECT_EQ(thumbnail.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(thumbnail.pixel(104, 88), picture.pixel(104, 88));
}

}  // namespace
}  // namespace picture_chooser
