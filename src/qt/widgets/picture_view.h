#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <functional>

#include "controls/simple_controls.h"

namespace miv::qt {

class PictureStore;

// A picture box: draws its picture, from the store it is given, unscaled from the top-left corner
// of its inner area, cut off at its edges, inside the usual sunken border; never resizes to the
// picture. On a screen with a device pixel ratio above 1 it draws the picture's 2x version at the
// same logical size. A click, or Enter or Space while it has the focus, raises clicked().
class PictureView : public QFrame {
    Q_OBJECT
  public:
    explicit PictureView(PictureStore& pictures, QWidget* parent = nullptr);
    void setPicture(PictureId id);
    PictureId picture() const { return picture_; }
    // The picture as this box draws it on a screen of this device pixel ratio.
    const QImage& image(qreal devicePixelRatio = 1.0) const;
    // What a click on the box does, in words for assistive tools; the empty text (the default)
    // for a box whose click does nothing. A box with a description offers a press action.
    void setClickDescription(const QString& description) { clickDescription_ = description; }
    const QString& clickDescription() const { return clickDescription_; }
    // Names the box for assistive tools by what it shows: nameOf(picture) now and at every new
    // picture.
    void setPictureNames(std::function<QString(PictureId)> nameOf);

  public slots:
    // Raises clicked(), as a click does.
    void click();

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void nameByPicture();

    PictureStore& pictures_;
    PictureId picture_ = 0;
    QString clickDescription_;
    std::function<QString(PictureId)> nameOf_;
};

}  // namespace miv::qt
