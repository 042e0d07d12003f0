// Writing the packed test where a teacher keeps files: the output is checked before anything is
// written, and the bytes go to a temporary file beside it, renamed over it only when whole. A
// file the teacher owns is never half-written, and never replaced by a file it is not.
#pragma once

#include <string>

namespace content_set {

// Where a packed test of a test folder goes.
struct OutputTarget {
    std::string path;     // the file to create or replace, links and ".." followed
    std::string refusal;  // why nothing may be written there, with how to mend it; empty if it may
};

// Checks OUT as the output of the test folder FOLDER (an existing folder). Refused: an output in
// the folder or the folder itself (packing would destroy the test or take its own file in), one
// that exists and is no regular file (a folder, a device, a named pipe, a socket, a link to one or
// to nothing), and one whose folder does not exist. A link to a regular file is followed: the
// link stays and the file it names is replaced.
OutputTarget checkOutput(const std::string& out, const std::string& folder);

// Writes BYTES to PATH (a checked target) through a temporary file beside it, renamed over PATH
// once written and flushed; the temporary is removed on failure and when a signal that ends the
// program (interrupt, termination, hang-up, a file size limit) arrives meanwhile. Returns the
// failure in the teacher's words, or an empty string.
std::string writeWhole(const std::string& path, const std::string& bytes);

}  // namespace content_set
