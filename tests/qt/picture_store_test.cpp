// The picture store: one source at a time, the built-in pictures or a test's files; a new source
// forgets every picture of the one before, and each picture is read from its source once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <map>
#include <utility>
#include <vector>

#include "qt_printers.h"
#include "widgets/picture_store.h"
#include "widgets/start_picture.h"

namespace miv::qt {
namespace {

// A JPEG file of one colour and this pixel size, unlike any built-in picture.
QByteArray jpegOf(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG"));
    return bytes;
}

// A test's picture files, by id and scale, that count every read.
struct CountedFiles {
    std::map<std::pair<PictureId, int>, QByteArray> files;
    std::vector<std::pair<PictureId, int>> reads;

    PictureFiles source() {
        return [this](PictureId id, int scale) -> std::optional<QByteArray> {
            reads.emplace_back(id, scale);
            const auto found = files.find({id, scale});
            if (found == files.end()) {
                return std::nullopt;
            }
            return found->second;
        };
    }
};

TEST(PictureStore, ANewSourceForgetsEveryPictureOfTheOneBefore) {
    PictureStore pictures;
    ASSERT_EQ(pictures.image(5).size(), QSize(160, 120));
    ASSERT_EQ(pictures.image(kStartPicture.number).constBits(), kStartPicture.pixels);
    ASSERT_EQ(pictures.kept(), 2);

    CountedFiles test{{{{5, 1}, jpegOf({10, 8}, Qt::red)}}, {}};
    pictures.readFrom(test.source());
    EXPECT_EQ(pictures.kept(), 0);
    EXPECT_FALSE(pictures.keeps(5, 1));
    EXPECT_EQ(pictures.image(5).size(), QSize(10, 8));

    CountedFiles other{{{{5, 1}, jpegOf({12, 6}, Qt::blue)}}, {}};
    pictures.readFrom(other.source());
    EXPECT_EQ(pictures.kept(), 0);
    EXPECT_EQ(pictures.image(5).size(), QSize(12, 6));
    EXPECT_EQ(test.reads.size(), 1u);
}

// With a test's files, the built-in pictures are not read, not even the one built in decoded: a
// picture the test lacks is none.
TEST(PictureStore, ReadsOneSourceAtATime) {
    PictureStore pictures;
    CountedFiles test{{{{2, 1}, jpegOf({10, 8}, Qt::red)}}, {}};
    pictures.readFrom(test.source());

    EXPECT_TRUE(pictures.image(kStartPicture.number).isNull());
    EXPECT_TRUE(pictures.image(3).isNull());
    EXPECT_TRUE(pictures.image(3, 2.0).isNull());
    EXPECT_EQ(pictures.image(2).size(), QSize(10, 8));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/pictures/2@2x.jpg")))
        << "the built-in 2x pictures were registered";
}

TEST(PictureStore, ReadsEachPictureFromItsSourceOnce) {
    PictureStore pictures;
    CountedFiles test{{{{1, 1}, jpegOf({10, 8}, Qt::red)},
                       {{1, 2}, jpegOf({20, 16}, Qt::red)},
                       {{2, 1}, jpegOf({12, 6}, Qt::blue)}},
                      {}};
    pictures.readFrom(test.source());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pictures.image(1).size(), QSize(10, 8));
        EXPECT_EQ(pictures.image(1, 2.0).size(), QSize(20, 16));
        EXPECT_EQ(pictures.image(1, 2.0).devicePixelRatio(), 2.0);
        // No 2x picture: the normal one, which the store already keeps, in its place.
        EXPECT_EQ(pictures.image(2, 1.5).size(), QSize(12, 6));
        EXPECT_EQ(pictures.image(2).size(), QSize(12, 6));
    }
    const std::vector<std::pair<PictureId, int>> once{{1, 1}, {1, 2}, {2, 2}, {2, 1}};
    EXPECT_EQ(test.reads, once);
    EXPECT_EQ(pictures.kept(), 4);
    EXPECT_TRUE(pictures.keeps(2, 2));
}

}  // namespace
}  // namespace miv::qt
