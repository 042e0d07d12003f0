#include "widgets/picture_view.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <cstddef>

#include "widgets/start_picture.h"

namespace miv::qt {

// The 2x pictures as a binary resource (src/qt/CMakeLists.txt); no bytes when the set has none.
extern const unsigned char kDoubleResolutionPictures[];
extern const std::size_t kDoubleResolutionPicturesSize;

namespace {

// Registers the 2x pictures the first time a screen above a device pixel ratio of 1 asks for one:
// until then their pages are never read.
void registerDoubleResolutionPictures() {
    static const bool registered =
        kDoubleResolutionPicturesSize > 0 && QResource::registerResource(kDoubleResolutionPictures);
    (void)registered;
}

QStringList& decodedResources() {
    static QStringList resources;
    return resources;
}

std::optional<PictureFiles>& pictureFiles() {
    static std::optional<PictureFiles> files;
    return files;
}

// Named, not detected: only the JPEG reader is loaded, not every image format plugin.
QImage decode(QImageReader&& reader) {
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool isHighDensity(qreal devicePixelRatio) {
    return devicePixelRatio > 1.0;
}

// The start picture's pixels as they were built in: no decoder, no copy.
QImage builtInStartPicture() {
    return QImage(kStartPicture.pixels, kStartPicture.width, kStartPicture.height,
                  kStartPicture.bytesPerLine, kStartPicture.format);
}

QImage decode(PictureId id, qreal devicePixelRatio) {
    const std::optional<PictureFiles>& files = pictureFiles();
    if (!files) {
        if (id == kStartPicture.number && !isHighDensity(devicePixelRatio)) {
            return builtInStartPicture();
        }
        const QString resource = pictureResource(id, devicePixelRatio);
        decodedResources().append(resource);
        return decode(QImageReader(resource, "jpg"));
    }
    const int scale = isHighDensity(devicePixelRatio) ? 2 : 1;
    decodedResources().append(QStringLiteral("%1:%2%3.jpg")
                                  .arg(files->name)
                                  .arg(id)
                                  .arg(scale == 2 ? QStringLiteral("@2x") : QString()));
    std::optional<QByteArray> bytes = files->read(id, scale);
    if (!bytes) {
        return QImage();
    }
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(QImageReader(&buffer, "jpg"));
}

}  // namespace

void readPicturesFrom(PictureFiles files) {
    pictureFiles() = std::move(files);
    // The largest picture a test may hold, at twice its size for the 2x picture, as 32-bit
    // pixels: 4354 x 4334 x 4 bytes, 72 MB. A file that claims more is not decoded.
    QImageReader::setAllocationLimit(80);
}

QString pictureResource(PictureId id, qreal devicePixelRatio) {
    if (!isHighDensity(devicePixelRatio)) {
        return QStringLiteral(":/pictures/%1.jpg").arg(id);
    }
    registerDoubleResolutionPictures();
    return QStringLiteral(":/pictures/%1@2x.jpg").arg(id);
}

const QStringList& decodedPictureResources() {
    return decodedResources();
}

const QImage& pictureImage(PictureId id, qreal devicePixelRatio) {
    static QHash<PictureId, QImage> decoded;
    static QHash<PictureId, QImage> decoded2x;
    static const QImage none;
    if (id <= 0) {
        return none;
    }
    const bool highDensity = isHighDensity(devicePixelRatio);
    QHash<PictureId, QImage>& cache = highDensity ? decoded2x : decoded;
    auto found = cache.find(id);
    if (found == cache.end()) {
        QImage image = decode(id, devicePixelRatio);
        if (highDensity) {
            if (image.isNull()) {
                image = pictureImage(id, 1.0);  // no 2x picture: the painter scales the normal one
            } else {
                image.setDevicePixelRatio(2.0);
            }
        }
        found = cache.insert(id, image);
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
        nameByPicture();
    }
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
    const QImage& image = pictureImage(picture_, ratio);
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
