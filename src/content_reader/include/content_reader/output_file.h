// Writing the packed test where a teacher keeps files: the output is checked before anything is
// written, and the bytes go to a temporary file beside it, renamed over it only when whole. A
// file the teacher owns is never half-written, and never replaced by a file it is not.
#pragma once

#include <string>
#include <vector>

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

// Checks OUT as a file the program writes from INPUTS (the files and folders it reads: a test, a
// question bank, records), for any command, with messages that name no kind of file. Refused: an
// input itself or a file inside an input folder, one that exists and is no regular file (links
// followed), and one whose folder does not exist.
OutputTarget checkOutputFile(const std::string& out, const std::vector<std::string>& inputs);

// The safe writer of any file a teacher names: checkOutputFile, then BYTES written under a
// temporary name beside OUT and renamed over it only when whole (writeWhole). Returns the refusal
// or the failure in the teacher's words; empty means written.
std::string writeFileSafely(const std::string& out, const std::string& bytes,
                            const std::vector<std::string>& inputs = {});

}  // namespace content_set
