// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_chooser.h"

#include <gtest/gtest.h>

#include <QTest>

#include "content_reader/picture_check.h"
#include "frame_view.h"
#include "test_pictures.h"

namespace picture_chooser {
namespace {

using test::encoded;
using test::gradient;

// Encodes a gradient as JPEG and decodes it the way a chosen file is decoded, so the dialog gets
// both the bytes and the image.
SourcePicture photo(int width, int height) {
    std::string error;
    auto source = decodePicture(encoded(gradient(width, height), "JPEG"), "photo.jpg", error);
    EXPECT_TRUE(source.has_value()) << error;
    return std::move(*source);
}

// Prints a frame as "x,y WxH", so a failed comparison shows readable numbers.
std::string shown(const CropFrame& f) {
    return std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::to_string(f.width) + "x" +
           std::to_string(f.height);
}

TEST(PictureChooserDialog, KeysMoveAndResizeTheFrame) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        CropFrame expected;  // from 1000,1000 1000x1071 over 4000 x 3000, key step 80
    };
    // From 1000,1000 1000 x 1071, the arrows move the frame by 80. Plus, Shift+Right and Shift+Up
    // grow the width by 80 to 1080, with height 1156 in proportion, and keep the centre (x 1000 -
    // 40 = 960, y 1000 - 42 = 958). Minus and Shift+Down shrink it to 920 x 985 in the same way.
    // An unbound key leaves the frame unchanged.
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, {1080, 1000, 1000, 1071}},
        {Qt::Key_Left, Qt::NoModifier, {920, 1000, 1000, 1071}},
        {Qt::Key_Up, Qt::NoModifier, {1000, 920, 1000, 1071}},
        {Qt::Key_Down, Qt::NoModifier, {1000, 1080, 1000, 1071}},
        {Qt::Key_Plus, Qt::NoModifier, {960, 958, 1080, 1156}},
        {Qt::Key_Right, Qt::ShiftModifier, {960, 958, 1080, 1156}},
        {Qt::Key_Up, Qt::ShiftModifier, {960, 958, 1080, 1156}},
        {Qt::Key_Minus, Qt::NoModifier, {1040, 1043, 920, 985}},
        {Qt::Key_Down, Qt::ShiftModifier, {1040, 1043, 920, 985}},
        {Qt::Key_A, Qt::NoModifier, {1000, 1000, 1000, 1071}},
    };
    const SourcePicture original = photo(4000, 3000);
    for (const Case& c : cases) {
        // A new dialog for each case, so moves do not add up; height 0 becomes 1071, which is 1000
        // x 121 / 113 rounded.
        PictureChooserDialog dialog(original, {1000, 1000, 1000, 0});
        // The keys go to the frame view, which handles them, not to the dialog.
        QTest::keyClick(&dialog.frameView(), static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(shown(dialog.frameView().frame()), shown(c.expected))
            << QTest::toString(QKeySequence(c.key | c.modifiers.toInt()).toString());
    }
}

// The mouse over a view that shows an 800 x 600 original at half size, one pixel in from its edge.
TEST(FrameView, MouseMovesTheFrameAndDragsItsCorner) {
    struct Case {
        const char* name;
        QPoint press;
        QPoint to;
        CropFrame expected;
    };
    // At half size the frame 100,100 200x214 shows from 100/2 + 1 = 51 to 300/2 + 1 = 151 and
    // 314/2 + 1 = 158. A drag of 50,20 view pixels moves it by 100,40 in the original. Past the
    // edge it stops at 800 - 200 = 600 and 600 - 214 = 386. Dragging a corner keeps the opposite
    // corner (300,314 when the top-left moves) and keeps the proportion. A press outside the frame
    // changes nothing.
    const Case cases[] = {
        // The frame shows from 51,51 to 151,158.
        {"dragged inside", {100, 100}, {150, 120}, {200, 140, 200, 214}},
        {"dragged past the edge", {100, 100}, {900, 900}, {600, 386, 200, 214}},
        {"bottom-right corner outward", {151, 158}, {201, 158}, {100, 100, 300, 321}},
        {"top-left corner inward", {51, 51}, {101, 101}, {194, 200, 106, 114}},
        {"outside the frame", {20, 20}, {60, 60}, {100, 100, 200, 214}},
    };
    for (const Case& c : cases) {
        // A 400 x 300 image shown for an 800 x 600 original, so each view pixel stands for two
        // original pixels.
        FrameView view(gradient(400, 300), {800, 600}, {100, 100, 200, 0});
        // At its size hint the view has the one-pixel border that the cases' positions count on.
        view.resize(view.sizeHint());
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, c.press);
        QTest::mouseMove(&view, c.to);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, c.to);
        EXPECT_EQ(shown(view.frame()), shown(c.expected)) << c.name;
    }
}

// Choosing again starts from the frame kept, and OK gives the picture of the frame then.
TEST(PictureChooserDialog, GivesThePictureOfTheFrame) {
    SourcePicture source = photo(1200, 900);
    const auto bytes = source.bytes;
    // The source is moved into the dialog, so its bytes pointer is kept beforehand to check what
    // OK hands on.
    PictureChooserDialog dialog(std::move(source), {300, 100, 500, 0});
    QTest::keyClick(&dialog.frameView(), Qt::Key_Right);
    const editor::ItemPicture picture = dialog.picture();
    // One Right press moves the frame 24 pixels on this 1200-wide original, against 80 on the
    // 4000-wide one above; the height 535 is 500 x 121 / 113 rounded.
    EXPECT_EQ(shown(picture.frame), shown({324, 100, 500, 535}));
    // Pointer equality: OK hands on the chosen file's bytes, not a new encoding of them.
    EXPECT_EQ(picture.original, bytes);
    ASSERT_NE(picture.normal, nullptr);
    ASSERT_NE(picture.doubled, nullptr);
    // Only errors are checked here, so warnings pass.
    EXPECT_EQ(content_set::checkPicture(*picture.normal, 1).error, "");
    EXPECT_EQ(content_set::checkPicture(*picture.doubled, 2).error, "");
}

}  // namespace
}  // namespace picture_chooser
