// SPDX-License-Identifier: GPL-3.0-or-later
// The original a picture is chosen from: a teacher's file read with bounds on its size before it
// is decoded, decoded once with its orientation applied (a phone photo stands as it was taken).
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "crop_frame_geometry.h"
#include "test_state.h"

namespace picture_chooser {

// Larger files and pictures are refused before decoding: a photo from any phone is smaller.
inline constexpr long long kMaxFileBytes = 50LL * 1024 * 1024;
inline constexpr int kMaxSide = 12000;
inline constexpr long long kMaxPixels = 50'000'000;

struct SourcePicture {
    std::shared_ptr<const std::string> bytes;  // as the file holds them, never changed
    QImage image;                              // decoded, turned upright
};

// The picture in the file at PATH, or nullopt with ERROR saying why not and how to mend it.
std::optional<SourcePicture> readPictureFile(const QString& path, std::string& error);

// The picture BYTES hold, NAME naming them in ERROR.
std::optional<SourcePicture> decodePicture(std::shared_ptr<const std::string> bytes,
                                           const std::string& name, std::string& error);

// What a choice starts from when the item has CURRENT: the original it was made from, or, for a
// picture read from a test, its @2x or 1x picture; nullopt for no picture.
std::optional<SourcePicture> currentSource(const editor::ItemPicture& current, std::string& error);

// The frame a choice starts with over an original of SIZE: the one kept with a picture chosen here
// before, fitted; the largest, centred, for any other.
CropFrame frameToStartWith(const editor::ItemPicture& current, PixelSize size);

// The kinds of file the chooser offers that this Qt reads ("jpeg", "png", "webp").
QStringList readableKinds();

}  // namespace picture_chooser
