// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures made for a test from any image: scaled to the boxes that show them and written as the
// reader wants them (a baseline JPEG of three components).
#pragma once

#include <QImage>
#include <string>

namespace picture_encoding {

// IMAGE as a baseline JPEG of three colour components; empty if Qt's JPEG writer fails.
std::string baselineJpeg(const QImage& image);

// IMAGE scaled down, its proportions kept, to fit within WIDTH x HEIGHT; a smaller one as it is.
QImage fittedWithin(const QImage& image, int width, int height);

// IMAGE scaled to exactly WIDTH x HEIGHT (its part chosen at that ratio already), smoothly.
QImage scaledTo(const QImage& image, int width, int height);

}  // namespace picture_encoding
