// Checks the 28 plant pictures: each must be a baseline JFIF JPEG with 8-bit,
// 3-component samples and exactly the expected width and height.
// MIV_PICTURE_DIR names the folder that holds 1.jpg ... 28.jpg.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// What the header markers of a JPEG file say.
struct JpegHeader {
    bool soi = false;
    bool jfif = false;
    bool sof0 = false;
    bool progressive = false;
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

JpegHeader readHeader(const std::vector<unsigned char>& d) {
    JpegHeader h;
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) {
        return h;
    }
    h.soi = true;
    std::size_t pos = 2;
    while (pos + 4 <= d.size() && d[pos] == 0xFF) {
        const unsigned marker = d[pos + 1];
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) {  // start of scan or end of image
            break;
        }
        const std::size_t len = (std::size_t(d[pos + 2]) << 8) | d[pos + 3];
        if (len < 2 || pos + 2 + len > d.size()) {
            break;
        }
        const unsigned char* seg = d.data() + pos + 4;
        if (marker == 0xE0 && len >= 7 && std::string(seg, seg + 5) == std::string("JFIF\0", 5)) {
            h.jfif = true;
        }
        if (marker == 0xC2) {
            h.progressive = true;
        }
        if ((marker == 0xC0 || marker == 0xC2) && len >= 8) {
            h.sof0 = h.sof0 || marker == 0xC0;
            h.precision = seg[0];
            h.height = (seg[1] << 8) | seg[2];
            h.width = (seg[3] << 8) | seg[4];
            h.components = seg[5];
        }
        pos += 2 + len;
    }
    return h;
}

TEST(PictureFiles, AllAreBaselineJfifWithTheExpectedSize) {
    for (const ExpectedPicture& pic : kPictures) {
        const std::string path =
            std::string(MIV_PICTURE_DIR) + "/" + std::to_string(pic.number) + ".jpg";
        SCOPED_TRACE("picture " + path);
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good()) << "cannot open " << path;
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                               std::istreambuf_iterator<char>());
        const JpegHeader h = readHeader(bytes);
        EXPECT_TRUE(h.soi);
        EXPECT_TRUE(h.jfif);
        EXPECT_TRUE(h.sof0);
        EXPECT_FALSE(h.progressive);
        EXPECT_EQ(h.precision, 8);
        EXPECT_EQ(h.components, 3);
        EXPECT_EQ(h.width, pic.width);
        EXPECT_EQ(h.height, pic.height);
    }
}

}  // namespace
