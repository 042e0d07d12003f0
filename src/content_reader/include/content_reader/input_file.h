// Reading the whole of a file a user names (a question bank, a result record): bounded before
// anything is read, and again while it is read, should the file grow meanwhile.
#pragma once

#include <cstddef>
#include <string>

namespace content_set {

// What came of reading a named file: its bytes, or why there are none. The caller says it in
// words of its own, which name the kind of file it expected.
struct InputFile {
    enum class Refusal {
        none,
        notAFile,  // it cannot be opened or read, or it is no regular file (a folder, a FIFO, …)
        tooLarge,  // more than the limit, when looked at or while read
    };
    std::string bytes;
    Refusal refusal = Refusal::none;
};

// How a link at the named path is taken.
enum class Links { follow, refuse };

// The whole of PATH when it is a regular file of at most LIMIT bytes. A FIFO is opened without
// waiting for a writer, and refused.
InputFile readInputFile(const std::string& path, std::size_t limit, Links links);

}  // namespace content_set
