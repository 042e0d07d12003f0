/*
 * Opens a path as a test source and words untranslated messages about members, as fragments meant
 * to follow a member's name. openSource sorts the path by stat. A folder becomes a folder source,
 * and a regular file whose first four bytes are a zip archive's is read whole and becomes a packed
 * source. Any other regular file is taken as a bare content.toml, read through its parent folder,
 * with no check of its contents here. memberPath brings a member path written in content.toml to
 * the form the sources take.
 */
#include "test_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "reader_limits.h"
#include "source_kinds.h"

namespace content_set {

TestSource::~TestSource() = default;

namespace {

std::string sizeWords(std::size_t bytes) {
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB"
                             : std::to_string(bytes) + " bytes";
}

bool isZip(const std::string& head) {
    return head.compare(0, 4, "PK\x03\x04") == 0 || head.compare(0, 4, "PK\x05\x06") == 0;
}

}  // namespace

// The result continues the member's name, as openTest does after "the content set file ";
// Status::read gives an empty text.
std::string readFailure(const MemberRead& read, std::size_t limit) {
    using Status = MemberRead::Status;
    switch (read.status) {
        case Status::read:
            break;
        case Status::missing:
            return "does not exist";
        case Status::unreadable:
            return "cannot be read";
        case Status::notRegular:
            return "is not a regular file (a FIFO, a device or a socket); a test holds plain "
                   "files only";
        case Status::symbolicLink:
            return "is a symbolic link; a test holds plain files only, and links are not followed";
        case Status::tooLarge:
            return "is larger than " + sizeWords(limit);
        case Status::tooPacked:
            return "unpacks to more than " + std::to_string(kMaxPackingRatio) +
                   " times its packed size, which no picture or text does (a zip bomb?)";
        case Status::broken:
            return "cannot be unpacked (" + read.detail + ")";
    }
    return "";
}

// "./pictures/1.jpg" gives "pictures/1.jpg". An empty part ("a//b" or a trailing '/'), a ".." part
// or "." alone leaves PROBLEM set and returns an empty text.
std::string memberPath(std::string_view name, std::string& problem) {
    problem.clear();
    if (name.empty()) {
        problem = "is empty";
    } else if (name.size() > kMaxPathBytes) {
        problem = "is longer than " + std::to_string(kMaxPathBytes) + " bytes";
    } else if (name.front() == '/') {
        problem = "is an absolute path; name it relative to the folder of content.toml";
    } else if (name.find('\\') != std::string_view::npos) {
        problem = "holds a backslash; write '/' between folder names";
    }
    std::string path;
    // Running while start equals name.size() makes a trailing '/' produce a last empty part, which
    // is refused.
    for (std::size_t start = 0; problem.empty() && start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part == "..") {
            problem = "leaves the test's folder (\"..\"); name a file inside it";
        } else if (part.empty()) {
            problem = "holds an empty folder name (\"//\" or a '/' at its end)";
        } else if (part != ".") {
            path += (path.empty() ? "" : "/") + std::string(part);
        }
        for (char c : part) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                problem = "holds a control character";
            }
        }
        start = slash + 1;
    }
    if (problem.empty() && path.empty()) {
        problem = "names the test's folder itself";
    }
    return problem.empty() ? path : "";
}

SourceOpening openSource(const std::string& path) {
    SourceOpening opening;
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0) {
        // ENOTDIR means a part of the path before its end is not a folder, which is a wrong path
        // as well.
        opening.problem = errno == ENOENT || errno == ENOTDIR
                              ? "no such file or folder"
                              : std::string("cannot be opened (") + std::strerror(errno) + ")";
        return opening;
    }
    if (S_ISDIR(entry.st_mode)) {
        const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) {
            opening.problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
            return opening;
        }
        opening.source = folderSource(dir, path);
        opening.contentMember = "content.toml";
        return opening;
    }
    // Refused before any open, since opening a FIFO for reading can wait for a writer.
    if (!S_ISREG(entry.st_mode)) {
        opening.problem = "is neither a test file nor a folder (a FIFO, a device or a socket)";
        return opening;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    // The entry can change between stat and open, so fstat checks the file that was really opened.
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        opening.problem = "cannot be read";
        if (fd >= 0) {
            ::close(fd);
        }
        return opening;
    }
    char head[4] = {};
    // A file shorter than four bytes, or a failed pread, counts as no zip archive and goes to the
    // bare content.toml branch.
    const bool zip =
        ::pread(fd, head, sizeof head, 0) == sizeof head && isZip(std::string(head, sizeof head));
    std::string bytes;
    // The size fstat gave refuses a large archive before it is read. readBounded reads at most one
    // byte past the limit, so the later check of bytes.size() catches a file that grew after
    // fstat.
    const bool tooLarge =
        zip && static_cast<unsigned long long>(opened.st_size) > kMaxPackedTestBytes;
    const bool read = zip && !tooLarge && readBounded(fd, kMaxPackedTestBytes, bytes);
    ::close(fd);
    if (!zip) {
        // A bare content.toml: its folder holds the pictures. It is read through the folder,
        // like every member, so that it too must be a plain file.
        const std::filesystem::path file(path);
        // With no folder part in the path the parent is empty, and the current folder is opened
        // instead.
        const std::string folder = file.parent_path().string();
        const int dir =
            ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) {
            opening.problem = "cannot be read: its folder cannot be opened";
            return opening;
        }
        opening.source = folderSource(dir, folder);
        opening.contentMember = file.filename().string();
    } else if (tooLarge || bytes.size() > kMaxPackedTestBytes) {
        opening.problem = "is larger than " + sizeWords(kMaxPackedTestBytes) +
                          "; a packed test is at most that large";
    } else if (!read) {
        opening.problem = "cannot be read";
    } else {
        // On refusal packedSource returns null and leaves its reason in opening.problem.
        opening.source = packedSource(path, std::move(bytes), opening.problem);
        opening.contentMember = "content.toml";
    }
    return opening;
}

}  // namespace content_set
