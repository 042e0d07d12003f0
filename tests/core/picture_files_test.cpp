// Checks the 28 plant pictures: each must be a baseline JFIF JPEG with 8-bit,
// 3-component samples and exactly the expected width and height.
// MIV_PICTURE_DIR names the folder that holds 1.jpg ... 28.jpg.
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

struct ExpectedPicture {
    int number;
    int width;
    int height;
};

constexpr ExpectedPicture kPictures[] = {
    {1, 147, 110},  {2, 136, 160},  {3, 160, 113},  {4, 120, 160},  {5, 160, 120},  {6, 160, 119},
    {7, 86, 160},   {8, 155, 160},  {9, 160, 134},  {10, 120, 160}, {11, 160, 120}, {12, 160, 120},
    {13, 90, 160},  {14, 96, 160},  {15, 103, 160}, {16, 160, 120}, {17, 155, 160}, {18, 102, 160},
    {19, 122, 160}, {20, 160, 120}, {21, 160, 120}, {22, 120, 160}, {23, 160, 129}, {24, 120, 160},
    {25, 160, 120}, {26, 95, 160},  {27, 160, 120}, {28, 160, 120},
};

TEST(PictureFiles, AllAreBaselineJfifWithTheExpectedSize) {
    for (const ExpectedPicture& pic : kPictures) {
        const std::string path =
            std::string(MIV_PICTURE_DIR) + "/" + std::to_string(pic.number) + ".jpg";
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
        EXPECT_EQ(h.width, pic.width);
        EXPECT_EQ(h.height, pic.height);
    }
}

}  // namespace
