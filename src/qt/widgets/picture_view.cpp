/*
 * Shows one picture id from the shared PictureStore. Setting a new id repaints the box and renames
 * it through the naming function. Each paint asks the store for the image that matches the
 * device's pixel ratio. Mouse release, Space, Return, Enter and click() all end in clicked().
 */
#include "widgets/picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/picture_store.h"

namespace miv::qt {

PictureView::PictureView(PictureStore& pictures, QWidget* parent)
    : QFrame(parent), pictures_(pictures) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setPicture(PictureId id) {
    // The same id again neither repaints nor renames.
    if (id != picture_) {
        picture_ = id;
        update();
        nameByPicture();
    }
}

const QImage& PictureView::image(qreal devicePixelRatio) const {
    return pictures_.image(picture_, devicePixelRatio);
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
    const QImage& image = this->image(ratio);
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
    // Only a left-button release inside the box counts, so a press dragged off the box before
    // release raises nothing.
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
    // Other keys, such as Tab, go on to QFrame.
    QFrame::keyPressEvent(event);
}

}  // namespace miv::qt
