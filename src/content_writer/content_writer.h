// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of a test folder: content.toml and its pictures, from a content set as the
// reader gives it. What it writes reads back through the reader as the same set, and the same set
// always writes the same bytes, so that a folder written twice shows no difference. No Qt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content_reader/reader.h"

namespace content_writer {

// The pictures of a test by their paths inside the test folder ("pictures/1.jpg", and the 2x
// picture "pictures/1@2x.jpg" where there is one), as bytes.
using PictureFiles = std::map<std::string, std::string>;

// What cannot be written of SET, one sentence each in the teacher's language: a slot of an
// unpaired text that carries a picture or lines (the format has no place for them), a picture path
// that is not a plain file name in "pictures/", a picture named but missing from PICTURES. Empty
// when the set can be written whole.
std::vector<std::string> unwritable(const content_set::ContentSet& set,
                                    const PictureFiles& pictures);

// content.toml for SET: the top-level keys, [layout] when it differs from the default, the items
// in order, [unpaired] and the spare numbers. Texts are written in double quotes with every
// control character escaped; keys with their default values are left out.
std::string contentToml(const content_set::ContentSet& set);

// Why FOLDER cannot take a new test: it exists and is not an empty folder, or its parent folder
// does not exist. Empty when it can.
std::string checkTestFolder(const std::string& folder);

// Writes SET and its PICTURES as the test folder FOLDER, which must not exist or be an empty
// folder: everything is written into a temporary folder beside it, flushed, and renamed to FOLDER
// only when whole, so that a folder is never seen half written. Returns the problems (nothing is
// written then); empty means written.
std::vector<std::string> writeTestFolder(const std::string& folder,
                                         const content_set::ContentSet& set,
                                         const PictureFiles& pictures);

// Writes the test folder FOLDER as writeTestFolder does, with CONTENT_TEXT as its content.toml
// (the bytes of a test read before, or a text with its comments kept) and every file of FILES at
// its path (a picture, a 2x picture; a relative path inside the folder, checked). FILES must be
// the pictures CONTENT_TEXT names.
std::vector<std::string> writeTestFolder(const std::string& folder, const std::string& contentText,
                                         const PictureFiles& files);

// The pictures of an opened test, read and checked again, by their paths (for a test read to be
// written again elsewhere: an export, a copy).
PictureFiles picturesOf(const content_set::OpenedTest& test);

// SET and OTHER hold the same texts, layout, explanations, flags and picture
// paths (where content.toml named a picture is not compared).
bool sameContent(const content_set::ContentSet& set, const content_set::ContentSet& other);

}  // namespace content_writer
