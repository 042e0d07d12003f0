// The checks of a picture file, from its bytes' JPEG header before any decoding.
#pragma once

#include <string>

namespace content_set {

// The 2x picture's name beside NAME ("pictures/1.jpg" -> "pictures/1@2x.jpg"), or empty when
// NAME does not end in ".jpg".
std::string doubleName(const std::string& name);

// The messages about the picture, which name it as FILE ("item 1: the picture file \"p.jpg\"").
struct PictureVerdict {
    std::string error;    // empty when sound
    std::string warning;  // a picture larger than the picture window shows, at this scale
};

// SCALE 2: the 2x picture, whose pixels show at half size.
PictureVerdict checkPicture(const std::string& bytes, int scale, const std::string& file = "");

}  // namespace content_set
