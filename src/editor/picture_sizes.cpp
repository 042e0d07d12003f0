// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_sizes.h"

#include "layout_limits.h"

namespace editor {

namespace layout = miv::layout;

// Integer division of twips by kTwipsPerPixel; any remainder is dropped.
PixelSize pictureSize() {
    return {layout::kPictureBoxWidth / layout::kTwipsPerPixel,
            layout::kPictureBoxHeight / layout::kTwipsPerPixel};
}

PixelSize thumbnailSize() {
    return {layout::kThumbnailWidth / layout::kTwipsPerPixel,
            layout::kThumbnailHeight / layout::kTwipsPerPixel};
}

// Taken from the rounded pixel sizes, so it matches the written picture's own ratio.
double frameRatio() {
    const PixelSize size = pictureSize();
    return static_cast<double>(size.width) / size.height;
}

}  // namespace editor
