// The checks of a picture file, from its bytes' JPEG header before any decoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "content_reader/reader.h"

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

// The checks of checkPicture that its header shows (its kind, frame, components and size), from
// PREFIX, the picture's first bytes (kPictureHeaderBytes of them); all but the end of its picture
// data, which waits for the whole picture. Nullopt when PREFIX ends before the header does: check
// the whole picture then.
std::optional<PictureVerdict> checkPictureHeader(const std::string& prefix, int scale,
                                                 const std::string& file = "");

}  // namespace content_set
