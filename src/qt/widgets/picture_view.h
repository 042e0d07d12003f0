#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "controls/simple_controls.h"

namespace miv::qt {

// The built-in picture with this id for a screen with this device pixel ratio, decoded the first
// time it is asked for; a null image for "no picture" and for an id without a picture. Up to a
// ratio of 1 it is :/pictures/N.jpg; above 1 it is the same drawing at twice the resolution,
// :/pictures/N@2x.jpg, whose device pixel ratio 2 gives it the same size in device-independent
// pixels.
const QImage& pictureImage(PictureId id, qreal devicePixelRatio = 1.0);

// The resource pictureImage() reads for this id and device pixel ratio.
QString pictureResource(PictureId id, qreal devicePixelRatio);

// The picture resources decoded so far, in the order of decoding, each once: what showing the
// pictures has cost.
const QStringList& decodedPictureResources();

// A picture box: draws its picture unscaled from the top-left corner of its inner area, cut off at
// its edges, inside the usual sunken border; never resizes to the picture. On a screen with a
// device pixel ratio above 1 it draws the picture's 2x version at the same logical size. A click,
// or Enter or Space while it has the focus, raises clicked().
class PictureView : public QFrame {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent = nullptr);
    void setPicture(PictureId id);
    PictureId picture() const { return picture_; }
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

    PictureId picture_ = 0;
    QString clickDescription_;
    std::function<QString(PictureId)> nameOf_;
};

}  // namespace miv::qt
