#include "widgets/picture_store.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <cstddef>
#include <utility>

#include "widgets/start_picture.h"

namespace miv::qt {

// The 2x pictures as a binary resource (src/qt/CMakeLists.txt); no bytes when the set has none.
extern const unsigned char kDoubleResolutionPictures[];
extern const std::size_t kDoubleResolutionPicturesSize;

namespace {

// Named, not detected: only the JPEG reader is loaded, not every image format plugin.
QImage decodeJpeg(QImageReader&& reader) {
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

int scaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}

// The start picture's pixels as they were built in: no decoder, no copy.
QImage builtInStartPicture() {
    return QImage(kStartPicture.pixels, kStartPicture.width, kStartPicture.height,
                  kStartPicture.bytesPerLine, kStartPicture.format);
}

}  // namespace

PictureStore::PictureStore() = default;

PictureStore::~PictureStore() {
    if (doubleResolutionRegistered_) {
        QResource::unregisterResource(kDoubleResolutionPictures);
    }
}

void PictureStore::readFrom(PictureFiles files) {
    files_ = std::move(files);
    normal_.clear();
    doubleResolution_.clear();
}

QString PictureStore::builtInResource(PictureId id, qreal devicePixelRatio) {
    if (scaleFor(devicePixelRatio) == 1) {
        return QStringLiteral(":/pictures/%1.jpg").arg(id);
    }
    // Registered the first time a screen above a device pixel ratio of 1 asks for a picture:
    // until then their pages are never read.
    if (!doubleResolutionRegistered_ && kDoubleResolutionPicturesSize > 0) {
        doubleResolutionRegistered_ = QResource::registerResource(kDoubleResolutionPictures);
    }
    return QStringLiteral(":/pictures/%1@2x.jpg").arg(id);
}

bool PictureStore::keeps(PictureId id, int scale) const {
    return (scale == 2 ? doubleResolution_ : normal_).contains(id);
}

QImage PictureStore::decode(PictureId id, int scale) {
    if (!files_) {
        if (id == kStartPicture.number && scale == 1) {
            return builtInStartPicture();
        }
        return decodeJpeg(QImageReader(builtInResource(id, scale), "jpg"));
    }
    std::optional<QByteArray> bytes = (*files_)(id, scale);
    if (!bytes) {
        return QImage();
    }
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeJpeg(QImageReader(&buffer, "jpg"));
}

const QImage& PictureStore::image(PictureId id, qreal devicePixelRatio) {
    if (id <= 0) {
        return none_;
    }
    const int scale = scaleFor(devicePixelRatio);
    QHash<PictureId, QImage>& pictures = scale == 2 ? doubleResolution_ : normal_;
    auto found = pictures.find(id);
    if (found == pictures.end()) {
        QImage picture = decode(id, scale);
        if (scale == 2) {
            if (picture.isNull()) {
                picture = image(id, 1.0);  // no 2x picture: the painter scales the normal one
            } else {
                picture.setDevicePixelRatio(2.0);
            }
        }
        found = pictures.insert(id, picture);
    }
    return found.value();
}

}  // namespace miv::qt
