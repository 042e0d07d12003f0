// Reading and checking content.toml and the pictures it names, from a test source.
#pragma once

#include <string>
#include <vector>

#include "content_set.h"
#include "test_reader.h"
#include "test_source.h"

namespace content_set {

// Reads the set from BYTES, the content of content.toml, whose pictures SOURCE holds (paths
// relative to content.toml's folder). Throws SetError at the first error; adds the warnings to
// WARNINGS (their file left empty).
ContentSet readSet(const std::string& bytes, const TestSource& source, const OpenOptions& options,
                   std::vector<Diagnostic>& warnings);

}  // namespace content_set
