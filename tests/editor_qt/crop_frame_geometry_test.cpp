// SPDX-License-Identifier: GPL-3.0-or-later
#include "crop_frame_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace picture_chooser {
namespace {

using Key = FrameKey;

// Renders a frame as "x,y wxh", so a failed EXPECT_EQ shows all four values at once.
std::string shown(const CropFrame& f) {
    return std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::to_string(f.width) + "x" +
           std::to_string(f.height);
}

// What every frame the chooser hands out keeps: at the box's ratio, inside the original, no
// smaller than the smallest nor larger than the largest.
void expectSound(const CropFrame& f, PixelSize image, const std::string& where) {
    // Attaches the place and the frame to every failure below.
    SCOPED_TRACE(where + ": " + shown(f));
    EXPECT_EQ(f.height, frameHeightFor(f.width));
    EXPECT_GE(f.x, 0);
    EXPECT_GE(f.y, 0);
    EXPECT_LE(f.x + f.width, image.width);
    EXPECT_LE(f.y + f.height, image.height);
    EXPECT_GE(f.width, smallestFrameWidth(image));
    EXPECT_LE(f.width, largestFrameWidth(image));
}

TEST(CropFrameGeometry, HeightFollowsThePictureBoxRatio) {
    // The ratio is 113:121, rounded to the nearest pixel: 226 doubles to 242, and 1 gives 1.07,
    // which rounds to 1.
    EXPECT_EQ(frameHeightFor(113), 121);
    EXPECT_EQ(frameHeightFor(226), 242);
    EXPECT_EQ(frameHeightFor(1), 1);
    // 2802 * 121 / 113 = 3000.4
    EXPECT_EQ(frameHeightFor(2802), 3000);
}

TEST(CropFrameGeometry, StartsLargestAndCentred) {
    struct Case {
        PixelSize image;
        CropFrame frame;
    };
    // Landscape: full height 3000 gives width 2802, so x = (4000 - 2802) / 2 = 599. Portrait:
    // width 3000 gives 3212.4, which rounds to 3212, so y = (4000 - 3212) / 2 = 394. For 20x20,
    // width 19 gives height 20. For 1x500 the frame is 1x1 at (500 - 1) / 2 = 249.
    const Case cases[] = {
        {{4000, 3000}, {599, 0, 2802, 3000}},  // a landscape photo: the full height
        {{3000, 4000}, {0, 394, 3000, 3212}},  // a portrait one: the full width
        {{113, 121}, {0, 0, 113, 121}},        // the box's own size
        {{20, 20}, {0, 0, 19, 20}},            // smaller than the box
        {{1, 500}, {0, 249, 1, 1}},            // a line
    };
    for (const Case& c : cases) {
        const CropFrame start = startFrame(c.image);
        EXPECT_EQ(shown(start), shown(c.frame));
        expectSound(start, c.image, "start");
    }
}

// Key presses from the start frame: where the frame ends, and that it stays sound after each key.
TEST(CropFrameGeometry, KeysMoveAndResizeWithinThePicture) {
    struct Case {
        const char* name;
        PixelSize image;
        std::vector<Key> keys;
        CropFrame expected;
    };
    const PixelSize photo{4000, 3000};  // key step 80
    const std::vector<Key> manyShrinks(60, Key::Shrink);
    std::vector<Key> shrinkThenLeft = manyShrinks;
    shrinkThenLeft.insert(shrinkThenLeft.end(), 60, Key::Left);
    std::vector<Key> shrinkThenDown = manyShrinks;
    shrinkThenDown.insert(shrinkThenDown.end(), 60, Key::Down);
    // Moving right stops at 4000 - 2802 = 1198, short of 599 plus eight steps. One shrink takes
    // the width from 2802 to 2722, whose height 2914.7 rounds to 2915, and moves x by 40, half the
    // step. After 60 shrinks the frame bottoms out at 16x17; 60 lefts clamp x to 0, and 60 downs
    // clamp y to 3000 - 17 = 2983.
    const Case cases[] = {
        {"right to the edge",
         photo,
         {Key::Right, Key::Right, Key::Right, Key::Right, Key::Right, Key::Right, Key::Right,
          Key::Right, Key::Right, Key::Right},
         {1198, 0, 2802, 3000}},
        {"left by one step", photo, {Key::Left}, {519, 0, 2802, 3000}},
        {"up at the top stays", photo, {Key::Up}, {599, 0, 2802, 3000}},
        {"grow when largest stays", photo, {Key::Grow}, {599, 0, 2802, 3000}},
        {"shrink about the centre", photo, {Key::Shrink}, {639, 43, 2722, 2915}},
        {"shrink then grow back", photo, {Key::Shrink, Key::Grow}, {599, 0, 2802, 3000}},
        {"shrink to the smallest", photo, manyShrinks, {1992, 1498, 16, 17}},
        {"smallest to the left edge", photo, shrinkThenLeft, {0, 1498, 16, 17}},
        {"smallest to the bottom", photo, shrinkThenDown, {1992, 2983, 16, 17}},
        {"tiny picture moves by a pixel",
         {20, 20},
         {Key::Shrink, Key::Right, Key::Down},
         {2, 1, 18, 19}},
        {"a line stays put", {1, 500}, {Key::Grow, Key::Left, Key::Down}, {0, 259, 1, 1}},
    };
    // Every intermediate frame must stay sound, not just the final one.
    for (const Case& c : cases) {
        CropFrame frame = startFrame(c.image);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            frame = frameAfterKey(frame, c.keys[i], c.image);
            expectSound(frame, c.image, std::string(c.name) + " key " + std::to_string(i));
        }
        EXPECT_EQ(shown(frame), shown(c.expected)) << c.name;
    }
}

TEST(CropFrameGeometry, DraggedCornerKeepsTheOppositeOne) {
    const PixelSize image{1000, 800};
    const CropFrame frame{100, 100, 113, 121};
    struct Case {
        const char* name;
        Corner corner;
        int x;
        int y;
        CropFrame expected;
    };
    // Bottom-right uses the larger pull: (326, 200) gives width 226, and (150, 342) gives height
    // 242, which means the same width. Far beyond, the height stops at 800 - 100 = 700, giving
    // width 654. Top-left to 0,0 takes height 221, giving width 206 and x = 213 - 206 = 7.
    const Case cases[] = {
        // The top-left corner stays at 100,100.
        {"bottom-right outward", Corner::BottomRight, 326, 200, {100, 100, 226, 242}},
        {"bottom-right by its height", Corner::BottomRight, 150, 342, {100, 100, 226, 242}},
        {"bottom-right far beyond", Corner::BottomRight, 5000, 5000, {100, 100, 654, 700}},
        {"bottom-right inward to nothing", Corner::BottomRight, 100, 100, {100, 100, 16, 17}},
        // The bottom-right corner stays at 213,221.
        {"top-left outward", Corner::TopLeft, 0, 0, {7, 0, 206, 221}},
        {"top-right up and out", Corner::TopRight, 900, 0, {100, 0, 206, 221}},
        {"bottom-left down and out", Corner::BottomLeft, 0, 700, {0, 100, 213, 228}},
    };
    for (const Case& c : cases) {
        const CropFrame dragged = draggedCorner(frame, c.corner, c.x, c.y, image);
        expectSound(dragged, image, c.name);
        EXPECT_EQ(shown(dragged), shown(c.expected)) << c.name;
    }
}

TEST(CropFrameGeometry, MovedFrameStopsAtTheEdges) {
    const PixelSize image{500, 400};
    const CropFrame frame{100, 100, 113, 121};
    // The clamps are 500 - 113 = 387 and 400 - 121 = 279; the second move clamps only x.
    EXPECT_EQ(shown(movedFrame(frame, 1000, 1000, image)), shown({387, 279, 113, 121}));
    EXPECT_EQ(shown(movedFrame(frame, -1000, 5, image)), shown({0, 105, 113, 121}));
}

// A frame kept from a choice before, over another original or a changed one.
TEST(CropFrameGeometry, KeptFrameIsFittedToTheOriginal) {
    struct Case {
        const char* name;
        CropFrame kept;
        PixelSize image;
        CropFrame expected;
    };
    // A frame too wide for the original shrinks to the largest, 374x400. An empty frame or one
    // outside the picture falls back to the centred start, x = (500 - 374) / 2 = 63. A frame off
    // the ratio keeps its width, and its height is reset to 121.
    const Case cases[] = {
        {"fits as it is", {10, 20, 113, 121}, {500, 400}, {10, 20, 113, 121}},
        {"too wide", {0, 0, 2801, 2999}, {500, 400}, {0, 0, 374, 400}},
        {"off the edge", {450, 380, 113, 121}, {500, 400}, {387, 279, 113, 121}},
        {"empty", {0, 0, 0, 0}, {500, 400}, {63, 0, 374, 400}},
        {"out of the picture", {900, 900, 113, 121}, {500, 400}, {63, 0, 374, 400}},
        {"off its ratio", {0, 0, 113, 50}, {500, 400}, {0, 0, 113, 121}},
    };
    for (const Case& c : cases) {
        const CropFrame fitted = fittedFrame(c.kept, c.image);
        expectSound(fitted, c.image, c.name);
        EXPECT_EQ(shown(fitted), shown(c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace picture_chooser
