// SPDX-License-Identifier: GPL-3.0-or-later
// The original scaled to fit, with the frame over it that the teacher moves and resizes: with the
// mouse (drag inside to move, drag a corner to resize) and with the keys (arrows move; Shift with
// the arrows, + and - resize), so that a teacher who does not use a mouse chooses as well. The
// frame is kept in the original's pixels; only the drawing is scaled.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "crop_frame_geometry.h"

namespace picture_chooser {

class FrameView : public QWidget {
    Q_OBJECT
  public:
    // DISPLAY: the original scaled once to fit the view; IMAGE: the original's own size.
    FrameView(QImage display, PixelSize image, const CropFrame& frame, QWidget* parent = nullptr);

    const CropFrame& frame() const { return frame_; }
    void setFrame(const CropFrame& frame, bool byKey = false);

    QSize sizeHint() const override;

  signals:
    // BY_KEY: moved or resized by a key, which a screen reader user hears where it now is.
    void frameChanged(bool byKey);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Between the view's and the original's pixels.
    QRectF shownFrame() const;
    QPointF toImage(const QPointF& point) const;
    double scale() const;
    QPointF origin() const;
    std::optional<Corner> cornerAt(const QPointF& point) const;

    QImage display_;
    PixelSize image_;
    CropFrame frame_;
    // The drag under way: a corner, or the frame moved from where the press found it.
    std::optional<Corner> dragCorner_;
    bool moving_ = false;
    QPointF pressedAt_;
    CropFrame pressedFrame_;
};

// The key's move or resize of the frame, or none for a key the frame does not take.
std::optional<FrameKey> frameKeyOf(int key, Qt::KeyboardModifiers modifiers);

}  // namespace picture_chooser
