// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes an item's picture is made at, from the boxes that show it: a picture chosen in the
// editor fits the picture window's box whole and fills the thumbnail from its top-left corner. No
// Qt: the editor window's picture chooser crops and encodes at these sizes.
#pragma once

namespace editor {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The size, in pixels at scale 1, of the picture written for an item: the picture window's box.
// The @2x picture has twice as many pixels each way.
PixelSize pictureSize();

// The part of the written picture the thumbnail shows: its top-left corner, this size at scale 1.
PixelSize thumbnailSize();

// Width over height of the frame the teacher moves over an original: that of pictureSize().
double frameRatio();

}  // namespace editor
