// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a teacher moves over an original to choose an item's picture: always at the picture
// box's ratio and within the original, whatever the mouse or the keys ask. Plain arithmetic on
// the original's pixels (after its orientation is applied), so that it is tested without a window.
#pragma once

#include "picture_sizes.h"
#include "test_state.h"

namespace picture_chooser {

using editor::CropFrame;
using editor::PixelSize;

// The frame's height for WIDTH at the picture box's ratio, at least 1.
int frameHeightFor(int width);

// The widest frame that fits in IMAGE, and the narrowest the keys and the mouse make (a few
// pixels, or the widest where the image is smaller still).
int largestFrameWidth(PixelSize image);
int smallestFrameWidth(PixelSize image);

// The frame a new original starts with: the largest, centred.
CropFrame startFrame(PixelSize image);

// FRAME made sound for IMAGE: its width within the bounds, its height at the ratio, moved inside.
// A frame kept from before starts where it was; one that fits nowhere starts as startFrame.
CropFrame fittedFrame(const CropFrame& frame, PixelSize image);

// FRAME moved by DX, DY pixels, stopped at the image's edges.
CropFrame movedFrame(const CropFrame& frame, int dx, int dy, PixelSize image);

// FRAME DW pixels wider (narrower when negative) about its centre, within the bounds and inside.
CropFrame resizedFrame(const CropFrame& frame, int dw, PixelSize image);

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// FRAME with CORNER dragged to X, Y: the opposite corner stays, the frame grows to the farther of
// the pointer's two distances from it and stops at the image's edges.
CropFrame draggedCorner(const CropFrame& frame, Corner corner, int x, int y, PixelSize image);

enum class FrameKey { Left, Right, Up, Down, Grow, Shrink };

// How far a key moves or resizes the frame over IMAGE: a fiftieth of its longer side, at least 1.
int keyStep(PixelSize image);

// FRAME after KEY: moved or resized by keyStep.
CropFrame frameAfterKey(const CropFrame& frame, FrameKey key, PixelSize image);

}  // namespace picture_chooser
