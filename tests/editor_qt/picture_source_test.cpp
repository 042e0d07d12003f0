// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_source.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>

#include "test_pictures.h"

namespace picture_chooser {
namespace {

using test::encoded;
using test::gradient;

// Decodes BYTES under the name "p.jpg", expects a refusal and returns its message, which quotes
// that name.
std::string decodeError(const std::string& bytes) {
    std::string error;
    const auto source = decodePicture(std::make_shared<const std::string>(bytes), "p.jpg", error);
    EXPECT_FALSE(source.has_value());
    return error;
}

// The CRC of a PNG chunk (its type and data).
quint32 crc32(const char* data, std::size_t size) {
    // Works bit by bit: the mask 0u - (crc & 1u) is all ones when the low bit is set and zero
    // otherwise, so the constant is XORed in only after a set bit is shifted out; the register
    // starts all ones and is inverted at the end.
    quint32 crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A sound small PNG whose header claims WIDTH x HEIGHT.
std::string pngClaiming(quint32 width, quint32 height) {
    // A sound 8 x 8 PNG whose IHDR is rewritten, so the claimed size is the only thing wrong with
    // it.
    std::string png = *encoded(gradient(8, 8), "PNG");
    // Signature (8), IHDR's length (4) and type (4), then width and height.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The CRC covers IHDR's type and its 13 data bytes, 17 bytes from offset 12, and is stored
    // right after them at 12 + 17 = 29, so the chunk stays consistent after the change.
    qToBigEndian(crc32(png.data() + 12, 17), png.data() + 29);
    return png;
}

// A JPEG with an Exif block that says ORIENTATION (6: turn it a quarter clockwise to show it).
std::string jpegWithOrientation(const std::string& jpeg, quint16 orientation) {
    // APP1 "Exif", a big-endian TIFF header and one IFD with the one entry Orientation (0x0112).
    std::string exif(
        "\xFF\xE1\x00\x22"
        "Exif\0\0"
        "MM\x00\x2A\x00\x00\x00\x08"
        "\x00\x01"
        "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00"
        "\x00\x00\x00\x00",
        36);
    // Writes ORIENTATION big-endian into the single entry's value, as the "MM" header requires.
    qToBigEndian(orientation, exif.data() + 28);
    // The block goes right after the first two bytes, the JPEG start marker, so it comes before
    // the encoder's own segments.
    return jpeg.substr(0, 2) + exif + jpeg.substr(2);
}

TEST(PictureSource, DecodesEveryKindOffered) {
    // Every kind that readableKinds offers must decode, and JPEG and PNG must be among them.
    const QStringList kinds = readableKinds();
    ASSERT_TRUE(kinds.contains("jpeg"));
    ASSERT_TRUE(kinds.contains("png"));
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        // The kind names go straight to QImage's encoder.
        const auto bytes = encoded(gradient(64, 48), kind.toLatin1().constData());
        std::string error;
        const auto source = decodePicture(bytes, "p", error);
        ASSERT_TRUE(source.has_value()) << error;
        EXPECT_EQ(source->image.size(), QSize(64, 48));
        EXPECT_EQ(source->bytes, bytes);  // the very bytes, never a copy made anew
    }
}

TEST(PictureSource, RefusesWhatIsNoPictureWithAMend) {
    const std::string jpeg = *encoded(gradient(64, 48), "JPEG");
    // The message for anything that is not JPEG, PNG or WebP; the BMP case is refused this way
    // even though Qt can read BMP.
    const std::string notAPicture =
        "\"p.jpg\" is not a JPEG, PNG or WebP picture; save it as JPEG and choose it again";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;  // its start
    };
    // For the JPEG cut at 40 bytes, only the opening with the file's name is checked. 12001 x 10
    // has only 120010 pixels and 10000 x 9000 has 90 million, yet both get the size message. 3000
    // x 3000 is refused as damaged because the 8 x 8 data cannot fill it.
    const Case cases[] = {
        {"text", "this is a note, not a photo", notAPicture},
        {"empty", "", notAPicture},
        {"a bitmap", *encoded(gradient(8, 8), "BMP"), notAPicture},
        {"a JPEG cut in its header", jpeg.substr(0, 40), "\"p.jpg\" is "},
        {"too wide", pngClaiming(12001, 10),
         "\"p.jpg\" is 12001 x 10 pixels, more than a picture may have"},
        {"too many pixels", pngClaiming(10000, 9000),
         "\"p.jpg\" is 10000 x 9000 pixels, more than a picture may have"},
        {"claims more than it holds", pngClaiming(3000, 3000),
         "\"p.jpg\" is damaged or incomplete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = decodeError(c.bytes);
        // Only the start of the message is compared, and every refusal must also tell the user to
        // choose the file again.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
        EXPECT_NE(error.find("choose it again"), std::string::npos) << error;
    }
}

TEST(PictureSource, RefusesAFileTooLargeBeforeDecoding) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("huge.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize makes the file one byte over kMaxFileBytes without writing any data; the exact
    // message shows that the refusal comes from the size alone.
    ASSERT_TRUE(file.resize(kMaxFileBytes + 1));  // sparse: nothing written
    file.close();
    std::string error;
    EXPECT_FALSE(readPictureFile(path, error).has_value());
    EXPECT_EQ(error,
              "\"huge.jpg\" is larger than 50 MiB; save it smaller as JPEG and choose it "
              "again");
}

TEST(PictureSource, ReadsAFileAsItsBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto bytes = encoded(gradient(300, 200), "PNG");
    const QString path = folder.filePath("drawing.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes->data(), static_cast<qint64>(bytes->size()));
    file.close();
    std::string error;
    const auto source = readPictureFile(path, error);
    ASSERT_TRUE(source.has_value()) << error;
    // Compared by content, since the file's bytes are read into new storage.
    EXPECT_EQ(*source->bytes, *bytes);
    EXPECT_EQ(source->image.size(), QSize(300, 200));
    EXPECT_FALSE(readPictureFile(folder.filePath("none.png"), error).has_value());
    // rfind(..., 0) == 0 checks that the message starts with the quoted name and "cannot be
    // opened".
    EXPECT_EQ(error.rfind("\"none.png\" cannot be opened", 0), 0u) << error;
}

TEST(PictureSource, TurnsAPhoneJpegUpright) {
    // Dark on the left third: turned a quarter clockwise, the dark part is the top third.
    const std::string plain = *encoded(gradient(300, 210), "JPEG");
    std::string error;
    // Orientation 6 on a 300 x 210 JPEG must give a 210 x 300 image, with the dark left third
    // (columns 0 to 99) turned into the top third (rows 0 to 99).
    const auto source = decodePicture(
        std::make_shared<const std::string>(jpegWithOrientation(plain, 6)), "photo.jpg", error);
    ASSERT_TRUE(source.has_value()) << error;
    ASSERT_EQ(source->image.size(), QSize(210, 300));
    // Row 40 lies in the dark part and row 260 in the colours; the bound of 60 leaves room for
    // JPEG's loss.
    EXPECT_LT(qGray(source->image.pixel(105, 40)), 60);
    EXPECT_GT(qGray(source->image.pixel(105, 260)), 60);
}

TEST(PictureSource, StartsFromWhatTheItemHas) {
    const auto original = encoded(gradient(640, 480), "PNG");
    const auto normal = encoded(gradient(113, 121), "JPEG");
    const auto doubled = encoded(gradient(226, 242), "JPEG");
    struct Case {
        const char* name;
        editor::ItemPicture current;
        QSize size;
        CropFrame frame;
    };
    // An item chosen here is decoded from its original and keeps its frame. A frame that runs off
    // the edge is shifted back inside: 600 + 226 > 640 gives 640 - 226 = 414, and 480 - 242 = 238.
    // Without an original, the 2x picture is the source if there is one, else the normal one, and
    // the frame then covers all of it.
    const Case cases[] = {
        {"chosen here",
         {normal, doubled, original, {1, 2, 113, 121}},
         {640, 480},
         {1, 2, 113, 121}},
        {"chosen here, its frame off the edge",
         {normal, doubled, original, {600, 400, 226, 242}},
         {640, 480},
         {414, 238, 226, 242}},
        {"from a test with a 2x picture",
         {normal, doubled, nullptr, {}},
         {226, 242},
         {0, 0, 226, 242}},
        {"from a test without one", {normal, nullptr, nullptr, {}}, {113, 121}, {0, 0, 113, 121}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto source = currentSource(c.current, error);
        ASSERT_TRUE(source.has_value()) << error;
        EXPECT_EQ(source->image.size(), c.size);
        const CropFrame frame =
            frameToStartWith(c.current, {source->image.width(), source->image.height()});
        EXPECT_EQ(frame, c.frame) << frame.x << "," << frame.y << " " << frame.width << "x"
                                  << frame.height;
    }
    std::string error;
    // An item with no picture gives no source and an empty error, so it is not treated as a
    // failure.
    EXPECT_FALSE(currentSource(editor::ItemPicture{}, error).has_value());
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace picture_chooser
