#include "widgets/picture_view.h"

#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace miv::qt {

namespace {

QStringList& decodedResources() {
    static QStringList resources;
    return resources;
}

QImage decode(const QString& resource) {
    decodedResources().append(resource);
    // Named, not detected: only the JPEG reader is loaded, not every image format plugin.
    QImageReader reader(resource, "jpg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool isHighDensity(qreal devicePixelRatio) {
    return devicePixelRatio > 1.0;
}

}  // namespace

QString pictureResource(PictureId id, qreal devicePixelRatio) {
    return isHighDensity(devicePixelRatio) ? QStringLiteral(":/pictures/%1@2x.jpg").arg(id)
                                           : QStringLiteral(":/pictures/%1.jpg").arg(id);
}

const QStringList& decodedPictureResources() {
    return decodedResources();
}

const QImage& pictureImage(PictureId id, qreal devicePixelRatio) {
    static QHash<PictureId, QImage> decoded;
    static QHash<PictureId, QImage> decoded2x;
    static const QImage none;
    if (id <= 0) {
        return none;
    }
    const bool highDensity = isHighDensity(devicePixelRatio);
    QHash<PictureId, QImage>& cache = highDensity ? decoded2x : decoded;
    auto found = cache.find(id);
    if (found == cache.end()) {
        QImage image = decode(pictureResource(id, devicePixelRatio));
        if (highDensity) {
            if (image.isNull()) {
                image = pictureImage(id, 1.0);  // no 2x picture: the painter scales the normal one
            } else {
                image.setDevicePixelRatio(2.0);
            }
        }
        found = cache.insert(id, image);
    }
    return found.value();
}

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setPicture(PictureId id) {
    if (id != picture_) {
        picture_ = id;
        update();
        nameByPicture();
    }
}

void PictureView::setPictureNames(std::function<QString(PictureId)> nameOf) {
    nameOf_ = std::move(nameOf);
    nameByPicture();
}

void PictureView::nameByPicture() {
    if (nameOf_) {
        const QString name = nameOf_(picture_);
        if (name != accessibleName()) {  // the toolkit tells of every name it is given
            setAccessibleName(name);
        }
    }
}

void PictureView::click() {
    emit clicked();
}

void PictureView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatio();
    const QImage& image = pictureImage(picture_, ratio);
    if (!image.isNull()) {
        const QRect inner = contentsRect();
        painter.setClipRect(inner);
        // At 1 and 2 the picture's pixels are the screen's; between (1.5) it is scaled down
        // from the 2x picture, smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != image.devicePixelRatio());
        painter.drawImage(inner.topLeft(), image);
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace miv::qt
