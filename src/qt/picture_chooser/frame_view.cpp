// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "i18n.h"

namespace picture_chooser {
namespace {

namespace i18n = miv::i18n;

// How near a corner, in the view's pixels, a press takes the corner rather than the frame.
constexpr double kCornerReach = 10.0;
// The side, in the view's pixels, of the white square drawn on each of the frame's corners.
constexpr int kHandle = 6;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Shift turns the arrows into resizing: Right and Up grow the frame, Left and Down shrink it. Keys
// with no meaning here give nullopt, so keyPressEvent passes them on to QWidget.
std::optional<FrameKey> frameKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (key) {
        case Qt::Key_Left:
            return shift ? FrameKey::Shrink : FrameKey::Left;
        case Qt::Key_Right:
            return shift ? FrameKey::Grow : FrameKey::Right;
        case Qt::Key_Up:
            return shift ? FrameKey::Grow : FrameKey::Up;
        case Qt::Key_Down:
            return shift ? FrameKey::Shrink : FrameKey::Down;
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // "+" without Shift on many keyboards
            return FrameKey::Grow;
        case Qt::Key_Minus:
            return FrameKey::Shrink;
        default:
            return std::nullopt;
    }
}

// The frame is fitted at once, so frame_ is sound for the image from the start. Mouse tracking
// delivers moves with no button held, which mouseMoveEvent uses to set the cursor.
FrameView::FrameView(QImage display, PixelSize image, const CropFrame& frame, QWidget* parent)
    : QWidget(parent),
      display_(std::move(display)),
      image_(image),
      frame_(fittedFrame(frame, image)) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(q(i18n::tr("Part of the photo")));
    setAccessibleDescription(
        q(i18n::tr("Arrows move the frame; Shift with the arrows, + and - make it "
                   "larger or smaller")));
    setMouseTracking(true);
}

void FrameView::setFrame(const CropFrame& frame, bool byKey) {
    const CropFrame sound = fittedFrame(frame, image_);
    // A frame that fits to the one already shown causes no repaint and no frameChanged, so a drag
    // that does not change the frame emits nothing.
    if (sound == frame_) {
        return;
    }
    frame_ = sound;
    update();
    emit frameChanged(byKey);
}

QSize FrameView::sizeHint() const {
    // One spare pixel on each side leaves room for the frame's outline, which paintEvent draws one
    // pixel up and to the left of the frame.
    return display_.size().grownBy(QMargins(1, 1, 1, 1));
}

double FrameView::scale() const {
    // The number of display pixels per original pixel: an 800-pixel-wide display of a
    // 4000-pixel-wide original gives 0.2. An image of zero width gives 1, which avoids dividing by
    // zero.
    return image_.width > 0 ? static_cast<double>(display_.width()) / image_.width : 1.0;
}

QPointF FrameView::origin() const {
    // The display is centred in the widget: a 900-pixel-wide widget showing an 800-pixel-wide
    // display starts it at x 50.
    return {(width() - display_.width()) / 2.0, (height() - display_.height()) / 2.0};
}

QRectF FrameView::shownFrame() const {
    const double s = scale();
    return {origin() + QPointF(frame_.x * s, frame_.y * s),
            QSizeF(frame_.width * s, frame_.height * s)};
}

QPointF FrameView::toImage(const QPointF& point) const {
    // Undoes shownFrame's mapping: with origin x 50 and scale 0.2, a press at x 150 lands on
    // original pixel 500.
    return (point - origin()) / scale();
}

std::optional<Corner> FrameView::cornerAt(const QPointF& point) const {
    const QRectF shown = shownFrame();
    const std::pair<QPointF, Corner> corners[] = {{shown.topLeft(), Corner::TopLeft},
                                                  {shown.topRight(), Corner::TopRight},
                                                  {shown.bottomLeft(), Corner::BottomLeft},
                                                  {shown.bottomRight(), Corner::BottomRight}};
    // Each corner is reached within a square of kCornerReach on each side. Where the corners of a
    // small frame overlap, the first one listed wins, starting with the top-left.
    for (const auto& [at, corner] : corners) {
        if (std::abs(point.x() - at.x()) <= kCornerReach &&
            std::abs(point.y() - at.y()) <= kCornerReach) {
            return corner;
        }
    }
    return std::nullopt;
}

void FrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(origin(), display_);
    const QRectF shown = shownFrame();
    // What falls outside the picture dimmed, the frame drawn in two colours to show on any photo.
    QPainterPath outside;
    // fillPath's default odd-even rule leaves the frame, which lies inside both rectangles,
    // undimmed and dims only the rest of the image.
    outside.addRect(QRectF(origin(), QSizeF(display_.size())));
    outside.addRect(shown);
    painter.fillPath(outside, QColor(0, 0, 0, 128));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(shown.adjusted(-1, -1, 0, 0));
    // The white dashes are drawn over the black line, so the gaps between them show black and the
    // outline stands out on light and dark photos alike.
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(shown.adjusted(-1, -1, 0, 0));
    for (const QPointF& corner :
         {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()}) {
        painter.fillRect(
            QRectF(corner - QPointF(kHandle / 2.0, kHandle / 2.0), QSizeF(kHandle, kHandle)),
            Qt::white);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void FrameView::keyPressEvent(QKeyEvent* event) {
    const std::optional<FrameKey> key = frameKeyOf(event->key(), event->modifiers());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    setFrame(frameAfterKey(frame_, *key, image_), true);
    event->accept();
}

void FrameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Keeps the press point and the frame as it was then. Each later move is worked out from these
    // rather than from the last move, so rounding does not build up during a drag.
    pressedAt_ = event->position();
    pressedFrame_ = frame_;
    dragCorner_ = cornerAt(event->position());
    // A corner takes precedence over moving the whole frame. A press outside the frame starts
    // neither.
    moving_ = !dragCorner_ && shownFrame().contains(event->position());
}

void FrameView::mouseMoveEvent(QMouseEvent* event) {
    // With no left button held, only the cursor changes: the top-left and bottom-right corners
    // take the falling diagonal, the other two the rising one.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        const std::optional<Corner> corner = cornerAt(event->position());
        const bool diagonal = corner == Corner::TopLeft || corner == Corner::BottomRight;
        setCursor(corner ? (diagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                  : shownFrame().contains(event->position()) ? Qt::SizeAllCursor
                                                             : Qt::ArrowCursor);
        return;
    }
    if (dragCorner_) {
        const QPointF at = toImage(event->position());
        setFrame(draggedCorner(pressedFrame_, *dragCorner_, static_cast<int>(std::lround(at.x())),
                               static_cast<int>(std::lround(at.y())), image_));
    } else if (moving_) {
        // The pointer's offset in view pixels is turned into original pixels: 20 view pixels at a
        // scale of 0.2 move the frame 100 pixels.
        const QPointF moved = (event->position() - pressedAt_) / scale();
        setFrame(movedFrame(pressedFrame_, static_cast<int>(std::lround(moved.x())),
                            static_cast<int>(std::lround(moved.y())), image_));
    }
}

void FrameView::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any button ends a corner drag or a move.
    dragCorner_.reset();
    moving_ = false;
    QWidget::mouseReleaseEvent(event);
}

}  // namespace picture_chooser
