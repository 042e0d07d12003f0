#pragma once

#include <QFrame>
#include <QImage>

#include "controls/simple_controls.h"

namespace miv::qt {

// The built-in picture with this id, decoded the first time it is asked for; a null image for
// "no picture" and for an id without a picture.
const QImage& pictureImage(PictureId id);

// A picture box: draws its picture unscaled from the top-left corner of its inner area, cut off at
// its edges, inside the usual sunken border; never resizes to the picture. A click, or Enter or
// Space while it has the focus, raises clicked().
class PictureView : public QFrame {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent = nullptr);
    void setPicture(PictureId id);
    PictureId picture() const { return picture_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    PictureId picture_ = 0;
};

}  // namespace miv::qt
