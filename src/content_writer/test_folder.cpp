// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a test folder where a teacher keeps files: built whole under a temporary name beside
// the target and renamed, so that no folder is ever seen half written and nothing the teacher
// owns is replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "content_reader/picture_check.h"
#include "content_writer.h"
#include "i18n.h"

namespace content_writer {
namespace {

namespace fs = std::filesystem;
using miv::i18n::tr;

// Quotes a path for a message, with control characters escaped.
std::string shown(const std::string& path) {
    return "\"" + content_set::escapeControls(path) + "\"";
}

// O_EXCL never replaces an existing file and O_NOFOLLOW refuses a link at the path; the loop
// retries after EINTR and treats a write of 0 bytes as failure; close runs even after a failed
// write or fsync.
bool writeFile(const std::string& path, const std::string& bytes, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    bool sound = true;
    while (sound && done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        sound = written > 0;
        done += sound ? static_cast<std::size_t>(written) : 0;
    }
    sound = sound && ::fsync(fd) == 0;
    return ::close(fd) == 0 && sound;
}

// Flushes the folder's entries so the names created in it persist; failures are ignored.
void syncFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary folder beside the target, removed with what it holds unless it was renamed.
class TemporaryFolder {
  public:
    // For the target "tests/new" the pattern is "tests/.new.XXXXXX", which mkdtemp fills in; on
    // failure path_ stays empty, and callers check for that.
    explicit TemporaryFolder(const fs::path& target) {
        std::string pattern =
            (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    // Errors while removing are ignored.
    ~TemporaryFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // Called only after the rename succeeded, so the destructor does not delete the folder now in
    // place.
    void kept() { path_.clear(); }

  private:
    std::string path_;
};

// NAME is a path inside a folder: relative, its parts plain names, none "." or "..", and not
// content.toml itself.
bool safeMemberPath(const std::string& name) {
    // The limit of 255 applies to the whole path.
    if (name.empty() || name.size() > 255 || name == "content.toml" || name.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Using <= also checks the part after a trailing slash: "a/" yields an empty last part and is
    // refused, as is "pictures//1.jpg".
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\\'; });
}

}  // namespace

std::string checkTestFolder(const std::string& folder) {
    fs::path target(folder);
    if (!target.has_filename()) {
        target = target.parent_path();  // "tests/new/" names the folder "tests/new"
    }
    const std::string name = target.filename().string();
    // A folder given as "/", "." or ".." names no folder to create.
    if (name.empty() || name == "." || name == "..") {
        return tr(
            "{1} names no new folder; give the name of the test folder to create, for "
            "example \"tests/new-test\"",
            {shown(folder)});
    }
    struct stat entry {};
    // lstat does not follow links, so a link to a folder counts as no folder.
    if (::lstat(target.c_str(), &entry) == 0) {
        if (S_ISLNK(entry.st_mode) || !S_ISDIR(entry.st_mode)) {
            return tr("{1} exists and is no folder; give the name of a new folder for the test",
                      {shown(folder)});
        }
        std::error_code error;
        // A folder whose contents cannot be listed counts as not empty.
        if (!fs::is_empty(target, error) || error) {
            return tr(
                "the folder {1} is not empty, and a test folder is only written into a new "
                "or empty folder, so that nothing of yours is replaced; give another name",
                {shown(folder)});
        }
        return std::string();
    }
    // A bare name such as "new" has an empty parent, which stands for the current folder; stat
    // follows links, so the parent may be a link to a folder.
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (::stat(parent.c_str(), &entry) != 0 || !S_ISDIR(entry.st_mode)) {
        return tr(
            "the folder {1} does not exist; create it first, or write the test folder into "
            "a folder that exists",
            {shown(parent.string())});
    }
    return std::string();
}

std::vector<std::string> writeTestFolder(const std::string& folder,
                                         const content_set::ContentSet& set,
                                         const PictureFiles& pictures) {
    // The folder refusal is added to the set's problems, so that every problem is reported at
    // once.
    std::vector<std::string> problems = unwritable(set, pictures);
    if (!problems.empty()) {
        const std::string refusal = checkTestFolder(folder);
        if (!refusal.empty()) {
            problems.push_back(refusal);
        }
        return problems;
    }
    // Every picture a slot names, and its 2x picture where there is one.
    PictureFiles named;
    // The at() calls cannot throw here: unwritable has already refused every named picture that is
    // missing from PICTURES; pictures no slot names are dropped.
    for (const content_set::Slot& slot : set.itemSlots) {
        if (!slot.picture.empty()) {
            named[slot.picture] = pictures.at(slot.picture);
            const std::string doubled = content_set::doubleName(slot.picture);
            if (pictures.count(doubled) != 0) {
                named[doubled] = pictures.at(doubled);
            }
        }
    }
    return writeTestFolder(folder, contentToml(set), named);
}

std::vector<std::string> writeTestFolder(const std::string& folder, const std::string& contentText,
                                         const PictureFiles& files) {
    // Every problem is collected before anything is created.
    std::vector<std::string> problems;
    for (const auto& [name, bytes] : files) {
        if (!safeMemberPath(name)) {
            problems.push_back(
                tr("the picture path {1} leads out of the test folder or is no plain path; "
                   "name the picture \"pictures/NAME.jpg\"",
                   {shown(name)}));
        }
    }
    const std::string refusal = checkTestFolder(folder);
    if (!refusal.empty()) {
        problems.push_back(refusal);
    }
    if (!problems.empty()) {
        return problems;
    }
    // The trailing-slash handling is the same as in checkTestFolder.
    fs::path target(folder);
    if (!target.has_filename()) {
        target = target.parent_path();
    }
    TemporaryFolder temporary(target);
    if (temporary.path().empty()) {
        return {
            tr("the folder {1} does not take a new folder (it may be read-only or another "
               "user's); write the test into a folder of yours",
               {shown(target.parent_path().empty() ? "." : target.parent_path().string())})};
    }
    // The umask can only be read by setting it, so it is set to 0, restored at once, and applied
    // by hand to each mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Reads errno right after the failing call; on return the destructor removes the temporary
    // folder.
    const auto failed = [&]() {
        const std::string reason = std::strerror(errno);
        return std::vector<std::string>{
            tr("the test folder could not be written ({1}); nothing was changed: make room or "
               "write it elsewhere",
               {reason})};
    };

    // Each folder prefix is created once, parents first: "a/b/c.jpg" creates "a", then "a/b".
    std::set<std::string> folders;
    for (const auto& [name, bytes] : files) {
        for (std::size_t slash = name.find('/'); slash != std::string::npos;
             slash = name.find('/', slash + 1)) {
            const std::string inside = name.substr(0, slash);
            if (folders.insert(inside).second &&
                ::mkdir((temporary.path() + "/" + inside).c_str(), 0777 & ~mask) != 0) {
                return failed();
            }
        }
        if (!writeFile(temporary.path() + "/" + name, bytes, 0666 & ~mask)) {
            return failed();
        }
    }
    if (!writeFile(temporary.path() + "/content.toml", contentText, 0666 & ~mask)) {
        return failed();
    }
    // Reverse order flushes the deeper folders before their parents.
    for (auto inside = folders.rbegin(); inside != folders.rend(); ++inside) {
        syncFolder(temporary.path() + "/" + *inside);
    }
    syncFolder(temporary.path());
    // mkdtemp made it the owner's alone; a test folder is shared like any other.
    if (::chmod(temporary.path().c_str(), 0777 & ~mask) != 0) {
        return failed();
    }
    // rename takes the place of a folder only while it is empty: a file put into it meanwhile
    // makes the rename fail, and nothing is lost.
    if (std::rename(temporary.path().c_str(), target.c_str()) != 0) {
        // errno is read before any other call can change it.
        const std::string reason = std::strerror(errno);
        return {
            tr("the test folder could not be put in place ({1}); nothing was changed", {reason})};
    }
    temporary.kept();
    // Flushes the parent so that the rename itself persists.
    syncFolder(target.parent_path().empty() ? "." : target.parent_path().string());
    return {};
}

}  // namespace content_writer
