#include "widgets/picture_view.h"

#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace miv::qt {

const QImage& pictureImage(PictureId id) {
    static QHash<PictureId, QImage> decoded;
    static const QImage none;
    if (id <= 0) {
        return none;
    }
    auto found = decoded.find(id);
    if (found == decoded.end()) {
        // Named, not detected: only the JPEG reader is loaded, not every image format plugin.
        QImageReader reader(QStringLiteral(":/pictures/%1.jpg").arg(id), "jpg");
        reader.setAutoDetectImageFormat(false);
        found = decoded.insert(id, reader.read());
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
    }
}

void PictureView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QImage& image = pictureImage(picture_);
    if (!image.isNull()) {
        QPainter painter(this);
        const QRect inner = contentsRect();
        painter.setClipRect(inner);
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
