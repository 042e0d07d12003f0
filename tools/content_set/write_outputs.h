// What the content set tool writes for the build from a checked set.
#pragma once

#include <string>

#include "content_reader/reader.h"

namespace content_set {

// The C++ source of the content set (content_set_data.cpp), which names TOML_PATH in a comment.
std::string contentSource(const ContentSet& set, const std::string& tomlPath);

// The CMake variables of the set (content_set.cmake): the program identity and the picture files
// by number, PICTURE_DIR/N.jpg (and N@2x.jpg where the set has one).
std::string cmakeVariables(const ContentSet& set, const std::string& pictureDir);

}  // namespace content_set
