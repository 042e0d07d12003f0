#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "controls/simple_controls.h"

namespace miv::qt {

// Where the pictures come from when not from the built-in resources, a test opened at run time:
// given an id and a scale (1, or 2 for the 2x picture), the picture's file, or nullopt when there
// is none.
using PictureFiles = std::function<std::optional<QByteArray>(PictureId id, int scale)>;

// The pictures the program shows, each decoded the first time a frame asks for it and kept for
// the frames after: the built-in ones from the resources, or those of the test the program plays.
// One source at a time; a new source forgets every picture of the one before. The program owns
// one store and hands it to the views that show pictures.
class PictureStore {
  public:
    // The built-in pictures. The normal picture that the thumbnail shows at start is built in
    // decoded (widgets/start_picture.h): the first frame decodes nothing.
    PictureStore();
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Takes the pictures from these files from now on, instead of from the built-in resources.
    void readFrom(PictureFiles files);

    // The picture with this id for a screen with this device pixel ratio; a null image for "no
    // picture" and for an id without a picture. Up to a ratio of 1 it is the normal picture
    // (:/pictures/N.jpg); above 1 the same drawing at twice the resolution (:/pictures/N@2x.jpg),
    // whose device pixel ratio 2 gives it the same size in device-independent pixels, or the
    // normal one where there is no 2x picture.
    const QImage& image(PictureId id, qreal devicePixelRatio = 1.0);

    // Whether the store keeps the picture with this id at this scale (1, or 2 for the 2x
    // picture): a frame that shows it reads and decodes nothing. An item's id without a picture is
    // kept too, once asked for, as none; 0, "no picture", never is.
    bool keeps(PictureId id, int scale) const;
    // How many pictures the store keeps, of both scales.
    int kept() const { return static_cast<int>(normal_.size() + doubleResolution_.size()); }

    // The built-in resource of this id and device pixel ratio, which the store reads while it has
    // no test's files. Above a ratio of 1 it registers the 2x pictures first, which a start at the
    // normal scale leaves unregistered.
    QString builtInResource(PictureId id, qreal devicePixelRatio);

  private:
    QImage decode(PictureId id, int scale);

    std::optional<PictureFiles> files_;
    QHash<PictureId, QImage> normal_;
    QHash<PictureId, QImage> doubleResolution_;
    bool doubleResolutionRegistered_ = false;
    const QImage none_;
};

}  // namespace miv::qt
