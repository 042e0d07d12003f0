// SPDX-License-Identifier: GPL-3.0-or-later
#include "framed_picture.h"

#include <QRect>

#include "picture_encoding.h"

namespace picture_chooser {

QImage framedPart(const QImage& image, const CropFrame& frame, PixelSize size) {
    const QImage part = image.copy(QRect(frame.x, frame.y, frame.width, frame.height));
    // The frame is at the box's ratio to within a pixel's rounding: scaling to the box exactly
    // stretches it by less than a pixel.
    return picture_encoding::scaledTo(part, size.width, size.height);
}

QImage thumbnailPart(const QImage& picture) {
    const PixelSize thumbnail = editor::thumbnailSize();
    return picture.copy(0, 0, thumbnail.width, thumbnail.height);
}

editor::ItemPicture framedPicture(const QImage& image, std::shared_ptr<const std::string> original,
                                  const CropFrame& frame) {
    const PixelSize size = editor::pictureSize();
    const PixelSize imageSize{image.width(), image.height()};
    const CropFrame sound = fittedFrame(frame, imageSize);
    editor::ItemPicture picture;
    picture.normal = std::make_shared<const std::string>(
        picture_encoding::baselineJpeg(framedPart(image, sound, size)));
    // A @2x picture only from pixels the original has: one scaled up adds nothing to the 1x one.
    const PixelSize doubled{2 * size.width, 2 * size.height};
    if (sound.width >= doubled.width && sound.height >= doubled.height) {
        picture.doubled = std::make_shared<const std::string>(
            picture_encoding::baselineJpeg(framedPart(image, sound, doubled)));
    }
    picture.original = std::move(original);
    picture.frame = sound;
    return picture;
}

}  // namespace picture_chooser
