/*
 * Reads a whole regular file into memory, refusing anything else and anything over LIMIT bytes.
 * The open never waits on a named pipe or takes a terminal, and with Links::refuse a link at PATH
 * fails to open and counts as no file.
 */
#include "content_reader/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "source_kinds.h"

namespace content_set {

InputFile readInputFile(const std::string& path, std::size_t limit, Links links) {
    InputFile file;
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    struct stat entry {};
    if (fd < 0 || ::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        file.refusal = InputFile::Refusal::notAFile;
        return file;
    }
    // The size that fstat reports is checked before any byte is read, so a large file is refused
    // without being read.
    if (static_cast<unsigned long long>(entry.st_size) > limit) {
        ::close(fd);
        file.refusal = InputFile::Refusal::tooLarge;
        return file;
    }
    const bool read = readBounded(fd, limit, file.bytes, static_cast<std::size_t>(entry.st_size));
    ::close(fd);
    // A failed read counts as no file; a read that yields more than LIMIT bytes is refused as too
    // large, and its bytes are dropped.
    if (!read) {
        file.refusal = InputFile::Refusal::notAFile;
    } else if (file.bytes.size() > limit) {
        file.bytes.clear();
        file.refusal = InputFile::Refusal::tooLarge;
    }
    return file;
}

}  // namespace content_set
