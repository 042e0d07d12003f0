// SPDX-License-Identifier: GPL-3.0-or-later
#include "crop_frame_geometry.h"

#include <algorithm>
#include <cmath>

namespace picture_chooser {
namespace {

// Narrower than this the frame's part of a photo is mostly noise once scaled to the box.
constexpr int kSmallestWidth = 16;
constexpr int kStepsAcross = 50;

int clampTo(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// FRAME with WIDTH, its height at the ratio, placed at X, Y or as near as lies inside IMAGE.
CropFrame placed(int x, int y, int width, PixelSize image) {
    CropFrame frame;
    frame.width = width;
    frame.height = frameHeightFor(width);
    frame.x = clampTo(x, 0, image.width - frame.width);
    frame.y = clampTo(y, 0, image.height - frame.height);
    return frame;
}

int boundedWidth(int width, PixelSize image) {
    return clampTo(width, smallestFrameWidth(image), largestFrameWidth(image));
}

// The widest frame whose height fits in HEIGHT pixels.
int widestForHeight(int height) {
    const PixelSize box = editor::pictureSize();
    int width =
        std::max(1, static_cast<int>(static_cast<long long>(height) * box.width / box.height));
    // The division rounds down and the height rounds to the nearest: one step either way.
    while (width > 1 && frameHeightFor(width) > height) {
        --width;
    }
    while (frameHeightFor(width + 1) <= height) {
        ++width;
    }
    return width;
}

}  // namespace

int frameHeightFor(int width) {
    const PixelSize box = editor::pictureSize();
    const long long scaled = static_cast<long long>(width) * box.height;
    return std::max(1, static_cast<int>((scaled + box.width / 2) / box.width));
}

int largestFrameWidth(PixelSize image) {
    if (image.width < 1 || image.height < 1) {
        return 1;
    }
    return std::max(1, std::min(image.width, widestForHeight(image.height)));
}

int smallestFrameWidth(PixelSize image) {
    return std::min(kSmallestWidth, largestFrameWidth(image));
}

CropFrame startFrame(PixelSize image) {
    const int width = largestFrameWidth(image);
    const int height = frameHeightFor(width);
    return placed((image.width - width) / 2, (image.height - height) / 2, width, image);
}

CropFrame fittedFrame(const CropFrame& frame, PixelSize image) {
    if (frame.width < 1 || frame.x >= image.width || frame.y >= image.height) {
        return startFrame(image);
    }
    return placed(frame.x, frame.y, boundedWidth(frame.width, image), image);
}

CropFrame movedFrame(const CropFrame& frame, int dx, int dy, PixelSize image) {
    const CropFrame sound = fittedFrame(frame, image);
    return placed(sound.x + dx, sound.y + dy, sound.width, image);
}

CropFrame resizedFrame(const CropFrame& frame, int dw, PixelSize image) {
    const CropFrame sound = fittedFrame(frame, image);
    const int width = boundedWidth(sound.width + dw, image);
    const int height = frameHeightFor(width);
    // About the centre, so that the part the teacher looks at stays in the middle.
    // Rounded to the nearest, not down: a frame resized back and forth does not creep up-left.
    const auto halfway = [](int start, int before, int after) {
        return static_cast<int>(std::lround(start + (before - after) / 2.0));
    };
    const int x = halfway(sound.x, sound.width, width);
    const int y = halfway(sound.y, sound.height, height);
    return placed(x, y, width, image);
}

CropFrame draggedCorner(const CropFrame& frame, Corner corner, int x, int y, PixelSize image) {
    const CropFrame sound = fittedFrame(frame, image);
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The corner that stays.
    const int anchorX = left ? sound.x + sound.width : sound.x;
    const int anchorY = top ? sound.y + sound.height : sound.y;
    const int roomX = left ? anchorX : image.width - anchorX;
    const int roomY = top ? anchorY : image.height - anchorY;
    const int wanted = std::max(std::abs(anchorX - x), widestForHeight(std::abs(anchorY - y)));
    const int room = std::max(1, std::min(roomX, widestForHeight(std::max(1, roomY))));
    const int width = std::min(std::max(wanted, smallestFrameWidth(image)), room);
    const int height = frameHeightFor(width);
    return placed(left ? anchorX - width : anchorX, top ? anchorY - height : anchorY, width, image);
}

int keyStep(PixelSize image) {
    return std::max(1, std::max(image.width, image.height) / kStepsAcross);
}

CropFrame frameAfterKey(const CropFrame& frame, FrameKey key, PixelSize image) {
    const int step = keyStep(image);
    switch (key) {
        case FrameKey::Left:
            return movedFrame(frame, -step, 0, image);
        case FrameKey::Right:
            return movedFrame(frame, step, 0, image);
        case FrameKey::Up:
            return movedFrame(frame, 0, -step, image);
        case FrameKey::Down:
            return movedFrame(frame, 0, step, image);
        case FrameKey::Grow:
            return resizedFrame(frame, step, image);
        case FrameKey::Shrink:
            return resizedFrame(frame, -step, image);
    }
    return fittedFrame(frame, image);
}

}  // namespace picture_chooser
