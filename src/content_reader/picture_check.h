// The checks of a picture file, from its bytes' JPEG header before any decoding.
#pragma once

#include <string>

namespace content_set {

// The 2x picture's name beside NAME ("pictures/1.jpg" -> "pictures/1@2x.jpg"), or empty when
// NAME does not end in ".jpg".
std::string doubleName(const std::string& name);

struct PictureVerdict {
    std::string error;    // the end of the message ("is not a JPEG picture"), empty when sound
    std::string warning;  // a picture larger than the boxes the learner sees, at this scale
};

// SCALE 2: the 2x picture, whose pixels show at half size.
PictureVerdict checkPicture(const std::string& bytes, int scale);

}  // namespace content_set
