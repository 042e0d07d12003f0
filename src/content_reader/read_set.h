// Reading and checking content.toml and the pictures it names, from a test source.
#pragma once

#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "problem_list.h"
#include "source.h"

namespace content_set {

// Reads the set from BYTES, the content of content.toml, whose pictures SOURCE holds (paths
// relative to content.toml's folder). Every error and warning goes to PROBLEMS; reading goes on
// after an error wherever the rest can still be read. The set is whole only when PROBLEMS holds no
// error.
ContentSet readSet(const std::string& bytes, const TestSource& source, const OpenOptions& options,
                   ProblemList& problems);

}  // namespace content_set
