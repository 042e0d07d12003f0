// Checks the 28 plant pictures for high-DPI screens: each N@2x.jpg must be a baseline JFIF JPEG
// with 8-bit, 3-component samples and exactly twice the width and height of N.jpg.
// MIV_PICTURE_DIR names the folder that holds 1.jpg ... 28.jpg and 1@2x.jpg ... 28@2x.jpg.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jpeg_markers.h"

#ifndef MIV_PICTURE_DIR
#error "MIV_PICTURE_DIR must name the folder with the picture files"
#endif

namespace {

// The header of a picture file; an error saying so when the file cannot be read.
jpeg::Info readHeader(const std::string& name) {
    std::ifstream in(std::string(MIV_PICTURE_DIR) + "/" + name, std::ios::binary);
    if (!in.good()) {
        jpeg::Info missing;
        missing.error = "cannot open " + name;
        return missing;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return jpeg::parse(bytes.data(), bytes.size());
}

TEST(PictureFiles, EachHasABaselineJfifTwiceAsLargeForHighDpiScreens) {
    for (int number = 1; number <= 28; ++number) {
        const std::string name = std::to_string(number) + ".jpg";
        const std::string name2x = std::to_string(number) + "@2x.jpg";
        SCOPED_TRACE("picture " + name2x);
        const jpeg::Info normal = readHeader(name);
        ASSERT_EQ(normal.error, "");
        ASSERT_GT(normal.width, 0);
        ASSERT_GT(normal.height, 0);

        const jpeg::Info h = readHeader(name2x);
        EXPECT_EQ(h.error, "");
        EXPECT_TRUE(h.soi);
        EXPECT_TRUE(h.jfif);
        EXPECT_TRUE(h.baseline);
        EXPECT_FALSE(h.progressive);
        EXPECT_FALSE(h.otherFrame);
        EXPECT_EQ(h.precision, 8);
        EXPECT_EQ(h.components, 3);
        EXPECT_EQ(h.width, 2 * normal.width);
        EXPECT_EQ(h.height, 2 * normal.height);
    }
}

}  // namespace
