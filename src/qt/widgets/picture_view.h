#pragma once

#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "controls/simple_controls.h"

namespace miv::qt {

// The built-in picture with this id for a screen with this device pixel ratio, decoded the first
// time it is asked for; a null image for "no picture" and for an id without a picture. Up to a
// ratio of 1 it is :/pictures/N.jpg; above 1 it is the same drawing at twice the resolution,
// :/pictures/N@2x.jpg, whose device pixel ratio 2 gives it the same size in device-independent
// pixels. The normal picture that the thumbnail shows at start is built in decoded
// (widgets/start_picture.h): the first frame decodes nothing.
const QImage& pictureImage(PictureId id, qreal devicePixelRatio = 1.0);

// Where the pictures come from when not from the built-in resources: a test opened at run time.
// Given an id and a scale (1, or 2 for the 2x picture), it reads the picture's file, or gives
// nullopt when there is none. Pictures are read and decoded when a frame first shows them.
struct PictureFiles {
    QString name;  // what decodedPictureResources() records: "NAME:ID.jpg", "NAME:ID@2x.jpg"
    std::function<std::optional<QByteArray>(PictureId id, int scale)> read;
};
// Takes the pictures from these files from now on, instead of from the built-in resources; call
// it before the first picture is shown. A picture whose pixel size would take more memory than
// the largest picture a test may hold is not decoded.
void readPicturesFrom(PictureFiles files);

// The resource pictureImage() reads for this id and device pixel ratio. Above a ratio of 1 it
// registers the 2x pictures first, which a start at the normal scale leaves unregistered.
QString pictureResource(PictureId id, qreal devicePixelRatio);

// The picture resources decoded so far, in the order of decoding, each once: what showing the
// pictures has cost. The built-in start picture is not among them.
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
