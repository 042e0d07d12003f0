// Checks the 28 plant pictures and their drawings for high-DPI screens: each N.jpg and N@2x.jpg
// must be a baseline JFIF JPEG with 8-bit, 3-component samples and exactly the expected width
// and height, N@2x.jpg twice those of N.jpg.
// MIV_PICTURE_DIR names the folder that holds 1.jpg ... 28.jpg and 1@2x.jpg ... 28@2x.jpg.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jpeg_markers.h"
#include "picture_sizes.h"

#ifndef MIV_PICTURE_DIR
#error "MIV_PICTURE_DIR must name the folder with the picture files"
#endif

namespace {

struct Resolution {
    const char* suffix;  // before ".jpg"
    int scale;
};

TEST(PictureFiles, AllAreBaselineJfifWithTheExpectedSize) {
    for (const Resolution resolution : {Resolution{"", 1}, Resolution{"@2x", 2}}) {
        for (const picture_files::PictureSize& pic : picture_files::kPictureSizes) {
            const std::string path = std::string(MIV_PICTURE_DIR) + "/" +
                                     std::to_string(pic.number) + resolution.suffix + ".jpg";
            SCOPED_TRACE("picture " + path);
            std::ifstream in(path, std::ios::binary);
            ASSERT_TRUE(in.good()) << "cannot open " << path;
            const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                                   std::istreambuf_iterator<char>());
            const jpeg::Info h = jpeg::parse(bytes.data(), bytes.size());
            EXPECT_EQ(h.error, "");
            EXPECT_TRUE(h.soi);
            EXPECT_TRUE(h.jfif);
            EXPECT_TRUE(h.baseline);
            EXPECT_FALSE(h.progressive);
            EXPECT_FALSE(h.otherFrame);
            EXPECT_EQ(h.precision, 8);
            EXPECT_EQ(h.components, 3);
            EXPECT_EQ(h.width, resolution.scale * pic.width);
            EXPECT_EQ(h.height, resolution.scale * pic.height);
        }
    }
}

}  // namespace
