// SPDX-License-Identifier: GPL-3.0-or-later
// An item's picture made from the part of an original inside the frame: the picture box's size at
// scale 1 and, where the part has the pixels for it, at scale 2. A part smaller than the box is
// scaled up to fill it, so that the thumbnail and the picture window show it whole and not as a
// speck in their corner.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "crop_frame_geometry.h"
#include "test_state.h"

namespace picture_chooser {

// The part of IMAGE inside FRAME at SIZE.
QImage framedPart(const QImage& image, const CropFrame& frame, PixelSize size);

// The top-left part of PICTURE (the picture box's size) that the thumbnail shows.
QImage thumbnailPart(const QImage& picture);

// The item's picture: IMAGE's part inside FRAME as baseline JPEGs, ORIGINAL (the file's bytes) and
// FRAME kept so that the part can be chosen again.
editor::ItemPicture framedPicture(const QImage& image, std::shared_ptr<const std::string> original,
                                  const CropFrame& frame);

}  // namespace picture_chooser
