// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_encoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QPainter>

namespace picture_encoding {
namespace {

// Good enough that a drawing's edges stay clean at a picture's few kilobytes.
constexpr int kQuality = 90;

// IMAGE without transparency: a JPEG has none, and its transparent parts would turn black.
QImage opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return image.convertToFormat(QImage::Format_RGB888);
    }
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

}  // namespace

std::string baselineJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kQuality);
    // The reader takes baseline JPEG only: never progressive, whatever Qt's default becomes.
    writer.setProgressiveScanWrite(false);
    // Three components, as the reader wants: a grey image would be written with one.
    if (!writer.write(opaque(image))) {
        return {};
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QImage fittedWithin(const QImage& image, int width, int height) {
    if (image.width() <= width && image.height() <= height) {
        return image;
    }
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage scaledTo(const QImage& image, int width, int height) {
    if (image.width() == width && image.height() == height) {
        return image;
    }
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace picture_encoding
