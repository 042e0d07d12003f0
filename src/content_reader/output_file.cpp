/*
 * Checks where an output path leads and writes bytes there through a temporary file that is
 * renamed over it. checkOutput, for a packed test of a folder, and checkOutputFile, for a file
 * made from input files, both start from locate, which follows links and the parent folder, and
 * turn each fault into a message naming a fix. writeWhole and writeFileSafely both end in
 * writeWholeWith, which creates a Temporary beside the target, writes, flushes and sets its mode,
 * looks at the target again and renames. Temporary shares static state with a signal handler so
 * that an ending signal removes a half-written temporary, and SignalsHeld keeps that state and the
 * handlers changing together.
 */
#include "content_reader/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "content_reader/reader.h"
#include "i18n.h"

namespace content_set {
namespace {

namespace fs = std::filesystem;
using miv::i18n::tr;

// realpath allocates its result with malloc, so it is copied and freed here; any failure, such as
// a missing entry, gives nullopt, and callers then fall back to the path as given.
std::optional<std::string> realPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return std::nullopt;
    }
    std::string result(resolved);
    std::free(resolved);
    return result;
}

// PATH is FOLDER or lies in it; both are real paths.
bool within(const std::string& path, const std::string& folder) {
    // Every real path lies under the root. Otherwise the prefix carries a slash, so "/a/bc" is not
    // taken to lie in "/a/b", while "/a/b/c" is.
    if (folder == "/") {
        return true;
    }
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// A path in a message, in double quotes, with its control characters, quotes and backslashes
// written as escapes: no name can break the line or forge a message of its own.
std::string quoted(const std::string& path) {
    // Quotes and backslashes get their backslash before escapeControls runs, so the path a"b is
    // shown as "a\"b".
    std::string inner;
    for (const char c : path) {
        if (c == '"' || c == '\\') {
            inner += '\\';
        }
        inner += c;
    }
    return "\"" + escapeControls(inner) + "\"";
}

// The file a teacher would write instead: FOLDERNAME.miv beside the folder, as the folder was
// given, or as it really is when it was given as "." or "..".
std::string besideTheFolder(const std::string& folder, const std::string& realFolder) {
    // lexically_normal keeps a trailing slash as an empty filename, so "tests/" is trimmed to
    // "tests" and gives "tests.miv"; ".", ".." and an empty path use the real folder instead.
    fs::path given = fs::path(folder).lexically_normal();
    if (!given.has_filename()) {
        given = given.parent_path();
    }
    if (given.empty() || given.filename() == "." || given.filename() == "..") {
        return realFolder + ".miv";
    }
    return given.string() + ".miv";
}

// Why an existing ENTRY (links followed) cannot take the test file, or nothing.
std::string notAFile(const struct stat& entry, const std::string& out, const std::string& instead,
                     const std::string& folderName) {
    if (S_ISDIR(entry.st_mode)) {
        // Trailing slashes are dropped, so for "out//" the example reads "out/tests.miv"; the loop
        // stops at one character.
        std::string inIt = out;
        while (inIt.size() > 1 && inIt.back() == '/') {
            inIt.pop_back();
        }
        return tr("this is a folder; give the name of the file to write in it, for example {1}",
                  {quoted(inIt + "/" + folderName + ".miv")});
    }
    if (S_ISFIFO(entry.st_mode)) {
        return tr(
            "this is a named pipe (FIFO), not a file; give the name of a file to write, for "
            "example {1}",
            {quoted(instead)});
    }
    if (S_ISCHR(entry.st_mode) || S_ISBLK(entry.st_mode)) {
        return tr("this is a device, not a file; give the name of a file to write, for example {1}",
                  {quoted(instead)});
    }
    if (S_ISSOCK(entry.st_mode)) {
        return tr("this is a socket, not a file; give the name of a file to write, for example {1}",
                  {quoted(instead)});
    }
    return std::string();
}

}  // namespace

namespace {

// Where an output path leads, before the command's own rules: the file it names once links are
// followed, or why it names none.
enum class Fault { none, danglingLink, unreachable, namesFolder, noFolder, parentNotFolder };
// What locate found: for an existing OUT, ENTRY describes what its links lead to; for a new one,
// PATH is the real parent joined with the name. PATH stays empty whenever FAULT is set.
struct Located {
    std::string path;  // links and ".." followed
    bool exists = false;
    struct stat entry {};  // what PATH is, when it exists
    Fault fault = Fault::none;
    std::string parent;  // the folder as given, for noFolder and parentNotFolder
};

// lstat comes first because only it tells whether OUT itself is a link; realpath and stat then
// describe what it leads to. A path that does not exist is judged by its parent folder.
Located locate(const std::string& out) {
    Located located;
    // An empty OUT counts as missing, and its empty filename then ends as namesFolder.
    located.exists = !out.empty() && ::lstat(out.c_str(), &located.entry) == 0;
    if (located.exists) {
        // What it is once links are followed: a link names the file it leads to.
        const bool link = S_ISLNK(located.entry.st_mode);
        const std::optional<std::string> real = realPath(out);
        // A link whose target is gone fails here and becomes danglingLink; any other entry that
        // lstat saw but that cannot be followed is unreachable.
        if (!real || ::stat(real->c_str(), &located.entry) != 0) {
            located.fault = link ? Fault::danglingLink : Fault::unreachable;
        } else {
            located.path = *real;
        }
        return located;
    }
    const fs::path given(out);
    const std::string name = given.filename().string();
    // "out/", "." and ".." name a folder by their form alone, even when nothing by that name
    // exists.
    if (name.empty() || name == "." || name == "..") {
        located.fault = Fault::namesFolder;
        return located;
    }
    // A bare name such as "test.miv" lies in the current folder ".".
    located.parent = given.parent_path().empty() ? "." : given.parent_path().string();
    struct stat folderEntry {};
    if (::stat(located.parent.c_str(), &folderEntry) != 0) {
        located.fault = Fault::noFolder;
    } else if (!S_ISDIR(folderEntry.st_mode)) {
        located.fault = Fault::parentNotFolder;
    } else {
        // The parent is made real so that PATH can be compared with the real test folder; if
        // realpath still fails, the parent as given is used.
        const std::string realParent = realPath(located.parent).value_or(located.parent);
        // No slash is added after a parent that already ends in one, so a file in the root is
        // "/test.miv", not "//test.miv".
        located.path = realParent + (realParent.back() == '/' ? "" : "/") + name;
    }
    return located;
}

}  // namespace

// INSTEAD is worked out first because every refusal quotes it. Faults from locate are refused
// first, then a target equal to or inside the real folder, then an existing target that is not a
// regular file.
OutputTarget checkOutput(const std::string& out, const std::string& folder) {
    // A folder that cannot be resolved is used as given, and the comparisons below are then only
    // textual.
    const std::string realFolder = realPath(folder).value_or(folder);
    const std::string instead = besideTheFolder(folder, realFolder);
    const std::string folderName = fs::path(realFolder).filename().string();
    OutputTarget target;
    const Located located = locate(out);
    const bool exists = located.exists;
    const struct stat& entry = located.entry;
    switch (located.fault) {
        case Fault::danglingLink:
            target.refusal =
                tr("this is a link that leads to no file; remove the link or give "
                   "another file name, for example {1}",
                   {quoted(instead)});
            return target;
        case Fault::unreachable:
            target.refusal =
                tr("this cannot be reached (a folder on its way cannot be read); give "
                   "the name of a file in a folder of yours, for example {1}",
                   {quoted(instead)});
            return target;
        case Fault::namesFolder:
            target.refusal =
                tr("this names a folder, not a file; give the name of the file to "
                   "write, for example {1}",
                   {quoted(instead)});
            return target;
        case Fault::noFolder:
            target.refusal =
                tr("the folder {1} does not exist; create it first, or write the "
                   "test file into a folder that exists, for example to {2}",
                   {quoted(located.parent), quoted(instead)});
            return target;
        case Fault::parentNotFolder:
            target.refusal =
                tr("{1} is not a folder; write the test file into a folder, for "
                   "example to {2}",
                   {quoted(located.parent), quoted(instead)});
            return target;
        case Fault::none:
            break;
    }
    target.path = located.path;

    // Packing into the test's own folder would destroy the test's files or take the packed test
    // into the folder's next packing.
    if (target.path == realFolder) {
        // The exact match is tested before within, which would also accept it, so the folder
        // itself gets its own message.
        target.refusal =
            tr("this is the test's folder itself; write the test file outside it, "
               "for example to {1}",
               {quoted(instead)});
    } else if (within(target.path, realFolder)) {
        // An existing entry inside the folder is one of the test's files and would be replaced; a
        // new one would end up inside the folder being packed.
        target.refusal =
            exists ? tr("this is part of the test's folder {1} and would be lost; write the "
                        "test file outside the folder, for example to {2}",
                        {quoted(folder), quoted(instead)})
                   : tr("this is inside the test's folder {1}, which would then hold a packed "
                        "copy of itself; write the test file outside the folder, for example "
                        "to {2}",
                        {quoted(folder), quoted(instead)});
    } else if (exists && !S_ISREG(entry.st_mode)) {
        // Links were followed in locate, so ENTRY is what a link leads to: a link to a device is
        // refused as a device.
        target.refusal = notAFile(entry, out, instead, folderName);
    }
    return target;
}

namespace {

// The signals that end a program before it could clean up: while a temporary file exists, they
// remove it first. Its name lives in static storage, for the handler.
constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
// Shared with removeTemporaryAndEnd, which may run at any moment and so reads only static storage;
// only one Temporary may exist at a time, since a second would overwrite the name and the saved
// actions.
char temporaryName[PATH_MAX];
// Set only once mkostemp has created the file, and cleared before the handlers go back, so the
// handler unlinks only a live temporary.
volatile std::sig_atomic_t temporaryExists = 0;
struct sigaction previousActions[kEndingSignals.size()];
// A signal that was ignored keeps its action; only the entries marked here are restored later.
bool handlerInstalled[kEndingSignals.size()];

// No SA_NODEFER is set, so the signal stays blocked while this runs; the previous action is put
// back before raise, so the pending signal then takes that action.
extern "C" void removeTemporaryAndEnd(int signal) {
    if (temporaryExists != 0) {
        ::unlink(temporaryName);
    }
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (kEndingSignals[i] == signal) {
            ::sigaction(signal, &previousActions[i], nullptr);
        }
    }
    ::raise(signal);  // delivered, with the program's own handling, when this handler returns
}

// Holds the ending signals back while the temporary's name and the handlers change together.
class SignalsHeld {
  public:
    // Saves the mask it replaces, and the destructor puts back exactly that mask, so signals that
    // were blocked before stay blocked.
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals) {
            sigaddset(&held, signal);
        }
        ::sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t before_;
};

// The temporary file beside the target, from its creation to its rename or removal.
class Temporary {
  public:
    // For "/out/test.miv" the pattern is "/out/.test.miv.XXXXXX": a hidden name in the target's
    // own folder, so the later rename stays within one file system.
    explicit Temporary(const std::string& target) {
        const fs::path path(target);
        const std::string pattern =
            (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
        // A pattern that does not fit with its terminator leaves fd_ at -1, which writeWholeWith
        // reports as a folder that takes no new file.
        if (pattern.size() >= sizeof temporaryName) {
            return;
        }
        // Signals are held from the copy of the name until the handlers are in place, so the
        // handler never sees a half-copied name or a file it was not told of.
        const SignalsHeld held;
        std::memcpy(temporaryName, pattern.c_str(), pattern.size() + 1);
        // mkostemp writes the six X in temporaryName in place, so the handler unlinks the real
        // name; O_CLOEXEC keeps the descriptor from child processes.
        fd_ = ::mkostemp(temporaryName, O_CLOEXEC);
        if (fd_ < 0) {
            return;
        }
        temporaryExists = 1;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = removeTemporaryAndEnd;
            sigemptyset(&action.sa_mask);
            ::sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
            // A signal the program ignores (hang-up under nohup) does not end it: leave it be.
            handlerInstalled[i] = previousActions[i].sa_handler != SIG_IGN;
            if (handlerInstalled[i]) {
                ::sigaction(kEndingSignals[i], &action, nullptr);
            }
        }
    }
    // A Temporary that is not finished is closed and removed, so every early return in
    // writeWholeWith leaves no file behind.
    ~Temporary() { finish(false); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return fd_; }
    const char* name() const { return temporaryName; }

    // Closes the file; renamed (true) or removed (false), the signals are then left as they were.
    void finish(bool renamed) {
        // fd_ is -1 when creation failed or finish already ran, so a second call, as from the
        // destructor after finish(true), does nothing.
        if (fd_ < 0) {
            return;
        }
        const SignalsHeld held;
        ::close(fd_);
        fd_ = -1;
        // After a rename the name belongs to the target, so it must not be unlinked.
        if (!renamed) {
            ::unlink(temporaryName);
        }
        temporaryExists = 0;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            if (handlerInstalled[i]) {
                ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
            }
        }
    }

  private:
    int fd_ = -1;
};

// write may take fewer bytes than asked, so it loops; an interrupted call is retried, and a zero
// return counts as failure so the loop cannot spin.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

namespace {

// What writeWhole says, for a test file or for any file.
struct WriteWords {
    // true picks the wording about the test file, false the wording about any file.
    bool testFile = true;
};

std::string writeWholeWith(const std::string& path, const std::string& bytes, WriteWords words);

}  // namespace

std::string writeWhole(const std::string& path, const std::string& bytes) {
    return writeWholeWith(path, bytes, WriteWords{true});
}

// Like checkOutput, but with no test folder: the target may not be, or lie inside, any of INPUTS,
// since each is read to make the output. A missing parent and a parent that is not a folder share
// one message.
OutputTarget checkOutputFile(const std::string& out, const std::vector<std::string>& inputs) {
    OutputTarget target;
    const Located located = locate(out);
    switch (located.fault) {
        case Fault::danglingLink:
            target.refusal =
                tr("this is a link that leads to no file; remove the link or give "
                   "another file name");
            return target;
        case Fault::unreachable:
            target.refusal =
                tr("this cannot be reached (a folder on its way cannot be read); give "
                   "the name of a file in a folder of yours");
            return target;
        case Fault::namesFolder:
            target.refusal =
                tr("this names a folder, not a file; give the name of the file to "
                   "write");
            return target;
        case Fault::noFolder:
        case Fault::parentNotFolder:
            target.refusal =
                tr("the folder {1} does not exist; create it first, or write the file "
                   "into a folder that exists",
                   {quoted(located.parent)});
            return target;
        case Fault::none:
            break;
    }
    target.path = located.path;
    const bool exists = located.exists;
    const struct stat& entry = located.entry;
    for (const std::string& input : inputs) {
        const std::string realInput = realPath(input).value_or(input);
        if (target.path == realInput) {
            target.refusal =
                tr("this is {1}, which is read to write it and would be lost; write "
                   "the file elsewhere",
                   {quoted(input)});
            return target;
        }
        if (within(target.path, realInput)) {
            target.refusal =
                tr("this lies inside the folder {1}, which is read to write it; "
                   "write the file outside that folder",
                   {quoted(input)});
            return target;
        }
    }
    if (exists && !S_ISREG(entry.st_mode)) {
        target.refusal = S_ISDIR(entry.st_mode)
                             ? tr("this is a folder; give the name of a file to write in it")
                             : tr("this is not a regular file (a device, a named pipe or a "
                                  "socket); give the name of a file to write");
    }
    return target;
}

// The refusal, if there is one, is returned and nothing is written.
std::string writeFileSafely(const std::string& out, const std::string& bytes,
                            const std::vector<std::string>& inputs) {
    const OutputTarget target = checkOutputFile(out, inputs);
    if (!target.refusal.empty()) {
        return target.refusal;
    }
    return writeWholeWith(target.path, bytes, WriteWords{false});
}

namespace {

// The steps run in order: create the temporary, write and flush it, set its mode, look at the
// target again, rename. Each failure returns a message while the Temporary destructor removes the
// file, so the target is untouched.
std::string writeWholeWith(const std::string& path, const std::string& bytes, WriteWords words) {
    Temporary temporary(path);
    const std::string folder = fs::path(path).parent_path().string();
    if (temporary.fd() < 0) {
        return words.testFile ? tr("the folder {1} does not take a new file (it may be read-only "
                                   "or another user's); write the test file into a folder of yours",
                                   {quoted(folder)})
                              : tr("the folder {1} does not take a new file (it may be read-only "
                                   "or another user's); write the file into a folder of yours",
                                   {quoted(folder)});
    }
    // A test is shared like a document: readable by everyone, as a new file would be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask can only be read by setting it, so it is set to 0 and put back at once. mkostemp
    // creates the file as 0600, and fchmod widens it to what a new file gets: with umask 022, 0666
    // & ~022 is 0644. fsync puts the bytes on disk before the name is replaced.
    if (!writeAll(temporary.fd(), bytes) || ::fsync(temporary.fd()) != 0 ||
        ::fchmod(temporary.fd(), 0666 & ~mask) != 0) {
        // errno is read straight away, before any other call can change it.
        const std::string reason = std::strerror(errno);
        return words.testFile ? tr("the test file could not be written ({1}); nothing was "
                                   "changed: make room or write it elsewhere",
                                   {reason})
                              : tr("the file could not be written ({1}); nothing was changed: make "
                                   "room or write it elsewhere",
                                   {reason});
    }
    // The target was checked before the test was read; it may have changed since.
    struct stat entry {};
    // A missing target passes as a new file. lstat does not look through links, and the checked
    // path was already real, so one that has since become a link, folder or device is refused.
    if (::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
        return words.testFile ? tr("this stopped being a regular file while the test was packed; "
                                   "nothing was changed: give the name of a file to write")
                              : tr("this stopped being a regular file while it was written; "
                                   "nothing was changed: give the name of a file to write");
    }
    // rename replaces PATH in one step, so readers see the old file or the new one; on failure the
    // destructor removes the temporary.
    if (std::rename(temporary.name(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        return words.testFile
                   ? tr("the test file could not be put in place ({1}); nothing was changed",
                        {reason})
                   : tr("the file could not be put in place ({1}); nothing was changed", {reason});
    }
    // Only now does the temporary stay, under its new name, and the signals get their old actions
    // back.
    temporary.finish(true);
    return std::string();
}

}  // namespace

}  // namespace content_set
