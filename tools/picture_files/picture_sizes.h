// The pixel size of each of the 28 plant pictures 1.jpg ... 28.jpg: what the picture tool paints
// and what the picture file test expects of content/plants/pictures.
#pragma once

#include <array>

namespace picture_files {

struct PictureSize {
    int number;
    int width;
    int height;
};

inline constexpr std::array<PictureSize, 28> kPictureSizes{{
    {1, 147, 110},  {2, 136, 160},  {3, 160, 113},  {4, 120, 160},  {5, 160, 120},  {6, 160, 119},
    {7, 86, 160},   {8, 155, 160},  {9, 160, 134},  {10, 120, 160}, {11, 160, 120}, {12, 160, 120},
    {13, 90, 160},  {14, 96, 160},  {15, 103, 160}, {16, 160, 120}, {17, 155, 160}, {18, 102, 160},
    {19, 122, 160}, {20, 160, 120}, {21, 160, 120}, {22, 120, 160}, {23, 160, 129}, {24, 120, 160},
    {25, 160, 120}, {26, 95, 160},  {27, 160, 120}, {28, 160, 120},
}};

// The size of picture number; 0 x 0 for a number without a picture.
constexpr PictureSize pictureSize(int number) {
    for (const PictureSize& size : kPictureSizes) {
        if (size.number == number) {
            return size;
        }
    }
    return {number, 0, 0};
}

}  // namespace picture_files
