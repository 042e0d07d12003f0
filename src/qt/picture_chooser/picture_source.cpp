// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_source.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "i18n.h"

namespace picture_chooser {
namespace {

using miv::i18n::tr;

constexpr int kBytesPerPixel = 4;  // Qt decodes into 32-bit pixels
// Turns byte counts into the MiB of the allocation limit and of the size message.
constexpr int kMebibyte = 1024 * 1024;

// Raises Qt's allocation limit, process-wide, to the largest picture the chooser takes while one
// picture is decoded, and puts back the one the program set (a test's pictures are smaller).
class AllocationLimit {
  public:
    // With 50,000,000 pixels of 4 bytes the limit is 200,000,000 / 1,048,576 = 190 by integer
    // division, plus 1: 191 MiB; std::max leaves a higher limit the program set as it is.
    AllocationLimit() : before_(QImageReader::allocationLimit()) {
        const auto megabytes = static_cast<int>(kMaxPixels * kBytesPerPixel / kMebibyte + 1);
        QImageReader::setAllocationLimit(std::max(before_, megabytes));
    }
    // Restored on every exit of the block holding it, the failing early return too.
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    // Uncopyable, so the earlier limit is put back exactly once.
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

  private:
    int before_;
};

std::string notAPicture(const std::string& name) {
    return tr("\"{1}\" is not a JPEG, PNG or WebP picture; save it as JPEG and choose it again",
              {name});
}

// The bound is given in whole MiB: 50 for kMaxFileBytes.
std::string tooLarge(const std::string& name) {
    return tr("\"{1}\" is larger than {2} MiB; save it smaller as JPEG and choose it again",
              {name, std::to_string(kMaxFileBytes / kMebibyte)});
}

}  // namespace

CropFrame frameToStartWith(const editor::ItemPicture& current, PixelSize size) {
    // A frame kept from an earlier choice is fitted to SIZE with fittedFrame; any other picture
    // gets startFrame.
    return current.original ? fittedFrame(current.frame, size) : startFrame(size);
}

QStringList readableKinds() {
    QStringList kinds;
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    // Only these three kinds, in this order, and only those whose plugin this Qt has: without a
    // WebP plugin, webp is left out.
    for (const char* kind : {"jpeg", "png", "webp"}) {
        if (supported.contains(kind)) {
            kinds << QString::fromLatin1(kind);
        }
    }
    return kinds;
}

std::optional<SourcePicture> readPictureFile(const QString& path, std::string& error) {
    const std::string name = QFileInfo(path).fileName().toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("\"{1}\" cannot be opened ({2}); check that it is there and readable",
                   {name, file.errorString().toStdString()});
        return std::nullopt;
    }
    // The size from the file system refuses a too-large file before any byte is read.
    if (file.size() > kMaxFileBytes) {
        error = tooLarge(name);
        return std::nullopt;
    }
    // Read one byte past the bound: a file that grows while it is read is refused all the same.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) {
        error = tooLarge(name);
        return std::nullopt;
    }
    // Checked after reading: read stops early on an error, which would otherwise pass as a short
    // file.
    if (file.error() != QFileDevice::NoError) {
        error = tr("\"{1}\" cannot be read ({2}); copy it to this computer and choose it again",
                   {name, file.errorString().toStdString()});
        return std::nullopt;
    }
    return decodePicture(std::make_shared<const std::string>(bytes.constData(), bytes.size()), name,
                         error);
}

std::optional<SourcePicture> decodePicture(std::shared_ptr<const std::string> bytes,
                                           const std::string& name, std::string& error) {
    // A null pointer or no bytes at all is refused as no picture, before the reader sees anything.
    if (!bytes || bytes->empty()) {
        error = notAPicture(name);
        return std::nullopt;
    }
    // Checked here as well, since bytes from an item's picture never pass readPictureFile's bound.
    if (static_cast<long long>(bytes->size()) > kMaxFileBytes) {
        error = tooLarge(name);
        return std::nullopt;
    }
    // fromRawData wraps the bytes without copying them, so they must outlive data, buffer and
    // reader, which they do within this function.
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the kind, never the file's name.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // An unknown content gives an empty format, which is not among the readable kinds.
    if (!readableKinds().contains(QString::fromLatin1(reader.format()))) {
        error = notAPicture(name);
        return std::nullopt;
    }
    // The size the header claims, before a pixel is decoded; turning does not change the count.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        error = notAPicture(name);
        return std::nullopt;
    }
    // Each side and the count are bounded: 12000 x 5000 passes the side bound but has 60 million
    // pixels, and is refused.
    if (size.width() > kMaxSide || size.height() > kMaxSide ||
        static_cast<long long>(size.width()) * size.height() > kMaxPixels) {
        error =
            tr("\"{1}\" is {2} x {3} pixels, more than a picture may have (at most {4} x {4} "
               "and {5} million pixels); make it smaller and choose it again",
               {name, std::to_string(size.width()), std::to_string(size.height()),
                std::to_string(kMaxSide), std::to_string(kMaxPixels / 1'000'000)});
        return std::nullopt;
    }
    // The reader applies the orientation the file records, so the image stands upright.
    reader.setAutoTransform(true);
    QImage image;
    {
        // Raised only around read, so other decoding in the program keeps the lower limit.
        const AllocationLimit limit;
        if (!reader.read(&image) || image.isNull()) {
            error =
                tr("\"{1}\" is damaged or incomplete ({2}); open it in a picture viewer, "
                   "save it again as JPEG and choose it again",
                   {name, reader.errorString().toStdString()});
            return std::nullopt;
        }
    }
    // The same shared_ptr that came in is kept, which choosePicture's pointer comparison with the
    // item's original relies on.
    return SourcePicture{std::move(bytes), std::move(image)};
}

std::optional<SourcePicture> currentSource(const editor::ItemPicture& current, std::string& error) {
    if (current.empty()) {
        // No picture: nullopt with ERROR left as it was, which choosePicture takes as no message
        // to show.
        return std::nullopt;
    }
    if (current.original) {
        // The item's original is decoded again through the same checks as a new file.
        return decodePicture(current.original, tr("the original of the item's picture"), error);
    }
    // Read from a test: its largest picture is the best original there is.
    return decodePicture(current.doubled ? current.doubled : current.normal,
                         tr("the item's picture"), error);
}

}  // namespace picture_chooser
