/*
 * Opens whatever path the user gives as a test, turns it into a TestSource, and words translated
 * messages about members that cannot be read or named. openSource sorts the path by stat. A folder
 * becomes a folder source. A regular file whose first bytes are a zip archive's is read whole into
 * memory and becomes a packed source. Any other regular file must pass notATestFile and is then
 * read as a bare content.toml through its parent folder. memberPath turns a path written in
 * content.toml into the form the sources take, and readFailure turns a MemberRead status into a
 * message naming the member.
 */
#include "source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "i18n.h"
#include "problem_list.h"
#include "reader_limits.h"
#include "source_kinds.h"
#include "utf8.h"

namespace content_set {

TestSource::~TestSource() = default;

namespace {

using miv::i18n::tr;

// Whole mebibytes are shown as such and other sizes in bytes: 2097152 gives "2 MiB", 1000 gives
// "1000 bytes".
std::string sizeWords(std::size_t bytes) {
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB"
                             : std::to_string(bytes) + " bytes";
}

// compare on a head shorter than four bytes compares only what is there and never matches, so an
// empty or short file is never taken for a zip archive.
bool isZip(const std::string& head) {
    return head.compare(0, 4, "PK\x03\x04") == 0 || head.compare(0, 4, "PK\x05\x06") == 0;
}

}  // namespace

// Only a failed read has a message: Status::read yields an empty text, LIMIT is used only for
// tooLarge and read.detail only for broken.
std::string readFailure(const MemberRead& read, std::size_t limit, const std::string& file) {
    using Status = MemberRead::Status;
    switch (read.status) {
        case Status::read:
            break;
        case Status::missing:
            return tr("{1} does not exist; put it there or mend the name", {file});
        case Status::unreadable:
            return tr("{1} cannot be read; make it a file you may read", {file});
        case Status::notRegular:
            return tr(
                "{1} is not a regular file (a FIFO, a device or a socket); a test holds plain "
                "files only",
                {file});
        case Status::symbolicLink:
            return tr(
                "{1} is a symbolic link; a test holds plain files only, and links are not "
                "followed: put the file itself there",
                {file});
        case Status::tooLarge:
            return tr("{1} is larger than {2}", {file, sizeWords(limit)});
        case Status::tooPacked:
            return tr(
                "{1} unpacks to more than {2} times its packed size, which no picture or "
                "text does (a zip bomb?)",
                {file, std::to_string(kMaxPackingRatio)});
        case Status::broken:
            return tr(
                "{1} cannot be unpacked ({2}); the packed test is damaged: pack it again "
                "from its folder",
                {file, read.detail});
    }
    return "";
}

// The checks on the whole name come first, and any problem they find skips the part loop; then
// each '/'-separated part is checked and kept unless it is ".". "./pictures/1.jpg" gives
// "pictures/1.jpg", while "a//b", "a/", "pictures/../x" and "." alone fail.
std::string memberPath(std::string_view name, const std::string& file, std::string& problem) {
    problem.clear();
    if (name.empty()) {
        problem = tr("{1} is empty", {file});
    } else if (name.size() > kMaxPathBytes) {
        problem = tr("{1} is longer than {2} bytes", {file, std::to_string(kMaxPathBytes)});
    } else if (name.front() == '/') {
        problem =
            tr("{1} is an absolute path; name it relative to the folder of content.toml", {file});
    } else if (name.find('\\') != std::string_view::npos) {
        problem = tr("{1} holds a backslash; write '/' between folder names", {file});
    }
    std::string path;
    // Going on while start equals name.size() makes a trailing '/' yield one last empty part,
    // which is refused: for "a/" the second pass has start 2 and an empty part.
    for (std::size_t start = 0; problem.empty() && start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part == "..") {
            problem = tr("{1} leaves the test's folder (\"..\"); name a file inside it", {file});
        } else if (part.empty()) {
            problem = tr("{1} holds an empty folder name (\"//\" or a '/' at its end)", {file});
        } else if (part != ".") {
            path += (path.empty() ? "" : "/") + std::string(part);
        }
        for (char c : part) {
            if (problem.empty() && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) {
                problem = tr("{1} holds a control character", {file});
            }
        }
        start = slash + 1;
    }
    if (problem.empty() && path.empty()) {
        problem = tr("{1} names the test's folder itself", {file});
    }
    return problem.empty() ? path : "";
}

namespace {

std::string cannotOpen(int error) {
    return error == EACCES ? tr("cannot be opened: you may not read it; ask for the permission")
                           : tr("cannot be opened (system error {1})", {std::to_string(error)});
}

// Whether HEAD, the first bytes of a file, can be the start of a content.toml: UTF-8 text (its
// last character may be cut) without NUL or other control characters than tabs and line ends.
bool looksLikeText(const std::string& head) {
    for (std::size_t at = 0; at < head.size(); ++at) {
        const auto c = static_cast<unsigned char>(head[at]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
            return false;
        }
    }
    std::string whole = head;
    std::replace(whole.begin(), whole.end(), '\r', '\n');  // old line ends are still text
    // Up to three bytes of a character cut at the end of HEAD.
    for (int cut = 0; cut < 4 && !whole.empty(); ++cut) {
        // Each attempt checks a copy one byte shorter than the last, starting with the full head,
        // because the first kHeadBytes can end inside a multi-byte character. The attempt's
        // problems are thrown away; only whether checkFileText accepts the text matters.
        ProblemList attempt;
        if (checkFileText(whole, attempt)) {
            return true;
        }
        whole.pop_back();
    }
    return head.empty();
}

// Why a regular file of SIZE bytes whose first bytes HEAD are no zip archive's cannot be a
// content.toml either; empty when it can.
std::string notATestFile(const std::string& path, const std::string& head,
                         unsigned long long size) {
    // The tests run from the plainest reason to the least plain: empty, a zip archive starting
    // later in HEAD, too large for a content.toml, not text.
    if (size == 0) {
        return tr(
            "not a test file: it is neither a packed test nor a content.toml, since it is "
            "empty; give a packed test (.miv), a test's folder or its content.toml");
    }
    const std::size_t zipAt = head.find("PK\x03\x04");
    if (zipAt != std::string::npos) {
        return tr(
            "not a test file: it is neither a packed test nor a content.toml: a zip archive "
            "starts in it only after {1} other bytes, so it may be a damaged packed test; "
            "pack the test again from its folder",
            {std::to_string(zipAt)});
    }
    const bool tomlName = path.size() >= 5 && path.compare(path.size() - 5, 5, ".toml") == 0;
    // A file named .toml passes here whatever its size; openTest then reads it with
    // kMaxContentFileBytes and reports it as too large.
    if (size > kMaxContentFileBytes && !tomlName) {
        return tr(
            "not a test file: it is neither a packed test nor a content.toml, at {1} bytes "
            "(a packed test starts as a zip archive, and a content.toml is text of at most "
            "{2}); give a packed test (.miv), a test's folder or its content.toml",
            {std::to_string(size), sizeWords(kMaxContentFileBytes)});
    }
    if (!looksLikeText(head)) {
        return tr(
            "not a test file: it is neither a packed test nor a content.toml (its first "
            "bytes are neither a zip archive's nor text); if it was a packed test, it is "
            "damaged: pack the test again from its folder");
    }
    return "";
}

// How many bytes of a file's start tell what it is.
constexpr std::size_t kHeadBytes = 64 * 1024;

}  // namespace

SourceOpening openSource(const std::string& path) {
    SourceOpening opening;
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0) {
        opening.problem = errno == ENOENT || errno == ENOTDIR
                              ? tr("no such file or folder; mend the name or the path")
                              : cannotOpen(errno);
        return opening;
    }
    if (S_ISDIR(entry.st_mode)) {
        const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) {
            opening.problem = cannotOpen(errno);
            return opening;
        }
        opening.source = folderSource(dir, path);
        opening.contentMember = "content.toml";
        return opening;
    }
    if (!S_ISREG(entry.st_mode)) {
        opening.problem =
            tr("is neither a test file nor a folder (a FIFO, a device or a socket); "
               "give a packed test (.miv), a test's folder or its content.toml");
        return opening;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    // The entry can change between stat and open, so fstat checks the file that was really opened.
    // O_NONBLOCK and O_NOCTTY keep the open from waiting or from taking a terminal.
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        opening.problem = fd < 0 ? cannotOpen(errno) : tr("cannot be read");
        if (fd >= 0) {
            ::close(fd);
        }
        return opening;
    }
    std::string head(kHeadBytes, '\0');
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    // A failed pread leaves an empty head, which isZip rejects; got stays negative, so the non-zip
    // branch reports a read failure instead of judging the empty head.
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    const bool zip = isZip(head);
    const auto size = static_cast<unsigned long long>(opened.st_size);
    std::string bytes;
    // The size fstat gave refuses a large archive before it is read. readBounded stops one byte
    // past the limit, so the later check of bytes.size() catches a file that grew after fstat: one
    // grown past 64 MiB yields 64 MiB + 1 bytes and the same message.
    const bool tooLarge = zip && size > kMaxPackedTestBytes;
    const bool read = zip && !tooLarge &&
                      readBounded(fd, kMaxPackedTestBytes, bytes, static_cast<std::size_t>(size));
    ::close(fd);
    if (!zip) {
        opening.problem = got < 0 ? tr("cannot be read") : notATestFile(path, head, size);
        if (!opening.problem.empty()) {
            return opening;
        }
        // A bare content.toml: its folder holds the pictures. It is read through the folder,
        // like every member, so that it too must be a plain file.
        const std::filesystem::path file(path);
        // A path with no folder part, such as "content.toml", gives an empty parent, and the
        // current folder is opened instead.
        const std::string folder = file.parent_path().string();
        const int dir =
            ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) {
            opening.problem = tr("cannot be read: its folder cannot be opened");
            return opening;
        }
        opening.source = folderSource(dir, folder);
        opening.contentMember = file.filename().string();
    } else if (tooLarge || bytes.size() > kMaxPackedTestBytes) {
        opening.problem = tr("is larger than {1}; a packed test is at most that large",
                             {sizeWords(kMaxPackedTestBytes)});
    } else if (!read) {
        opening.problem = tr("cannot be read");
    } else {
        // packedSource may still refuse the bytes; it then returns null and leaves its reason in
        // opening.problem, so callers test source.
        opening.source = packedSource(path, std::move(bytes), opening.problem);
        opening.contentMember = "content.toml";
    }
    return opening;
}

}  // namespace content_set
