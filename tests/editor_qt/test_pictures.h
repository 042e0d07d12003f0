// SPDX-License-Identifier: GPL-3.0-or-later
// Originals made for the chooser's tests: a photo-like gradient of any size in any kind of file.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

namespace picture_chooser::test {

// Colours that change across the image both ways, with a dark bar on the left third, so that
// scaling, cropping and turning all show in the pixels.
inline QImage gradient(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient colours(0, 0, width, height);
    colours.setColorAt(0, QColor(250, 200, 40));
    colours.setColorAt(1, QColor(30, 120, 220));
    painter.fillRect(0, 0, width, height, colours);
    painter.fillRect(0, 0, width / 3, height, QColor(20, 20, 20));
    return image;
}

inline std::shared_ptr<const std::string> encoded(const QImage& image, const char* kind) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, kind, 85);
    return std::make_shared<const std::string>(bytes.constData(), bytes.size());
}

}  // namespace picture_chooser::test
