// A test in a folder. The folder stays open, so that every later read (a picture, read when the
// learner selects its item) finds the same folder; each part of a member path is opened relative
// to the one before it, refusing symbolic links, and only a regular file is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "source_kinds.h"

namespace content_set {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

using Status = MemberRead::Status;

// What the entry NAME of the open folder DIR is, without following a symbolic link.
Status classify(int dir, const std::string& name, bool wantFolder) {
    struct stat entry {};
    if (::fstatat(dir, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Status::missing : Status::unreadable;
    }
    if (S_ISLNK(entry.st_mode)) {
        return Status::symbolicLink;
    }
    if (S_ISDIR(entry.st_mode)) {
        return wantFolder ? Status::read : Status::unreadable;
    }
    if (wantFolder) {
        return Status::missing;  // a file where the path needs a folder
    }
    return S_ISREG(entry.st_mode) ? Status::read : Status::notRegular;
}

class FolderSource : public TestSource {
  public:
    FolderSource(int dirFd, std::string shownDir) : dir_(dirFd), shownDir_(std::move(shownDir)) {}

    MemberRead read(const std::string& name, std::size_t limit) const override {
        return readUpTo(name, limit, limit);
    }

    MemberRead readPrefix(const std::string& name, std::size_t limit,
                          std::size_t length) const override {
        return readUpTo(name, limit, std::min(length, limit));
    }

    std::string shownName(const std::string& name) const override {
        return (std::filesystem::path(shownDir_) / name).string();
    }

  private:
    // The member of at most LIMIT bytes, read up to its first LENGTH bytes (LENGTH <= LIMIT).
    MemberRead readUpTo(const std::string& name, std::size_t limit, std::size_t length) const {
        MemberRead result;
        int dir = dir_.get();
        std::unique_ptr<Descriptor> folder;
        std::size_t start = 0;
        for (std::size_t slash; (slash = name.find('/', start)) != std::string::npos;
             start = slash + 1) {
            const std::string part = name.substr(start, slash - start);
            result.status = classify(dir, part, true);
            if (result.status != Status::read) {
                return result;
            }
            const int next =
                ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0) {
                result.status = Status::unreadable;
                return result;
            }
            folder = std::make_unique<Descriptor>(next);
            dir = next;
        }
        const std::string file = name.substr(start);
        result.status = classify(dir, file, false);
        if (result.status != Status::read) {
            return result;
        }
        // O_NONBLOCK: should the entry have become a FIFO since, the open does not wait for a
        // writer; fstat then refuses it.
        const Descriptor fd(
            ::openat(dir, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0) {
            result.status = errno == ELOOP ? Status::symbolicLink : Status::unreadable;
            return result;
        }
        if (!S_ISREG(opened.st_mode)) {
            result.status = S_ISDIR(opened.st_mode) ? Status::unreadable : Status::notRegular;
            return result;
        }
        if (static_cast<unsigned long long>(opened.st_size) > limit) {
            result.status = Status::tooLarge;
            return result;
        }
        if (!readBounded(fd.get(), length, result.bytes,
                         static_cast<std::size_t>(opened.st_size))) {
            result.status = Status::unreadable;
        } else if (length < limit && result.bytes.size() > length) {
            result.bytes.resize(length);  // a prefix: the rest is read when the whole is
        } else if (result.bytes.size() > limit) {
            result.status = Status::tooLarge;
            result.bytes.clear();
        }
        return result;
    }

    Descriptor dir_;
    std::string shownDir_;
};

}  // namespace

bool readBounded(int fd, std::size_t limit, std::string& bytes, std::size_t expected) {
    // Read straight into BYTES, sized once for the file as it was seen (one byte more tells
    // whether it grew since), and grown only if it did.
    bytes.assign(std::min(expected, limit) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) {
                break;
            }
            bytes.resize(std::min(std::max(2 * filled, std::size_t{65536}), limit + 1));
        }
        const ssize_t got = ::read(fd, &bytes[filled], bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            bytes.clear();
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

std::shared_ptr<const TestSource> folderSource(int dirFd, std::string shownDir) {
    return std::make_shared<FolderSource>(dirFd, std::move(shownDir));
}

}  // namespace content_set
