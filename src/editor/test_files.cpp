// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving the test a teacher edits. The content.toml of an unchanged test is written
// again as it was read, so that a save shows no difference; a changed one is written by the one
// writer with the teacher's comments put back. A save never deletes a file of the teacher's.
#include "test_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "comments.h"
#include "content_reader/output_file.h"
#include "content_reader/picture_check.h"
#include "content_writer.h"
#include "i18n.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using miv::i18n::tr;

std::string shown(const std::string& path) {
    return "\"" + content_set::escapeControls(path) + "\"";
}

bool startsAsZip(const std::string& path) {
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char head[4] = {};
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    return got == 4 && std::string(head, 4) == std::string("PK\x03\x04", 4);
}

// The content.toml STATE is written as: the text it was read from while unchanged, else the
// writer's with the comments of that text.
std::string contentText(const TestState& state, const WrittenTest& written,
                        const std::optional<WrittenFrom>& from) {
    if (from && state == from->state) {
        return from->contentText;
    }
    std::string text = content_writer::contentToml(written.set);
    if (from) {
        std::vector<int> origins;
        for (const EditedItem& item : state.items) {
            origins.push_back(item.origin);
        }
        text = content_writer::withComments(text, from->contentText, origins);
    }
    return text;
}

// The state holds no bytes of the spare numbers' pictures, which are not edited: they are read
// again from the test they came from, found by their paths.
void addSparePictures(WrittenTest& written, const std::optional<WrittenFrom>& from) {
    std::vector<std::string> missing;
    for (const content_set::Slot& slot : written.set.itemSlots) {
        if (!slot.picture.empty() && written.pictures.count(slot.picture) == 0) {
            missing.push_back(slot.picture);
        }
    }
    if (missing.empty() || !from || from->path.empty()) {
        return;
    }
    const content_set::OpenResult source = content_set::openTest(from->path);
    if (!source.test) {
        return;
    }
    const std::vector<content_set::Slot>& slots = source.test->set.itemSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (std::find(missing.begin(), missing.end(), slots[i].picture) == missing.end()) {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        if (auto bytes = content_set::readPicture(*source.test, number, 1).bytes) {
            written.pictures[slots[i].picture] = std::move(*bytes);
        }
        if (auto doubled = content_set::readPicture(*source.test, number, 2).bytes) {
            written.pictures[content_set::doubleName(slots[i].picture)] = std::move(*doubled);
        }
    }
}

// The test folder FROM was read from: the folder itself, or the folder of its content.toml; empty
// for a packed test and a new one.
std::string sourceFolder(const std::optional<WrittenFrom>& from) {
    if (!from || from->path.empty()) {
        return std::string();
    }
    struct stat entry {};
    if (::stat(from->path.c_str(), &entry) != 0) {
        return std::string();
    }
    if (S_ISDIR(entry.st_mode)) {
        return from->path;
    }
    const fs::path file(from->path);
    if (file.filename() != "content.toml" || startsAsZip(from->path)) {
        return std::string();
    }
    return file.parent_path().empty() ? std::string(".") : file.parent_path().string();
}

bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    return !a.empty() && fs::equivalent(a, b, error) && !error;
}

bool holds(const std::string& path, const std::string& bytes) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
        static_cast<unsigned long long>(entry.st_size) != bytes.size()) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return held == bytes;
}

// The test in FOLDER, the one it was read from, written again in place: each picture that
// changed and then content.toml, each file through a temporary file and a rename. Pictures the
// test no longer names stay, like every other file of the teacher's.
std::vector<std::string> replaceInFolder(const std::string& folder, const std::string& text,
                                         const content_writer::PictureFiles& pictures) {
    for (const auto& [name, bytes] : pictures) {
        const std::string path = folder + "/" + name;
        const std::string inside = fs::path(path).parent_path().string();
        struct stat entry {};
        if (::lstat(inside.c_str(), &entry) != 0) {
            if (::mkdir(inside.c_str(), 0777) != 0) {
                return {
                    tr("the folder {1} could not be made for the pictures; check that the "
                       "test folder is yours and writable, then save again",
                       {shown(inside)})};
            }
        } else if (!S_ISDIR(entry.st_mode)) {
            return {
                tr("{1} in the test folder is no folder, so the pictures cannot be saved "
                   "in it; rename or remove it, then save again",
                   {shown(inside)})};
        }
        if (holds(path, bytes)) {
            continue;
        }
        const std::string failure = content_set::writeFileSafely(path, bytes);
        if (!failure.empty()) {
            return {tr("the picture {1} could not be saved: {2}", {shown(path), failure})};
        }
    }
    const std::string content = folder + "/content.toml";
    const std::string failure = content_set::writeFileSafely(content, text);
    if (!failure.empty()) {
        return {
            tr("the test's content.toml {1} could not be saved: {2}", {shown(content), failure})};
    }
    return {};
}

// A folder of the system's temporary files, removed with what it holds.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "miv-save.XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

OpenedForEditing openForEditing(const std::string& path) {
    OpenedForEditing opened;
    opened.path = path;
    if (path.empty()) {
        TestState state;
        state.items.emplace_back();
        opened.state = std::move(state);
        return opened;
    }
    opened.packed = startsAsZip(path);
    content_set::OpenResult result = content_set::openTest(path);
    opened.problems = std::move(result.problems);
    if (result.test) {
        std::optional<std::string> text = content_set::readContentText(*result.test);
        if (!text) {
            opened.problems.push_back(
                {path, 1, 1,
                 tr("the test's content.toml could not be read again after the test was read; "
                    "check that it is still there, then open the test again"),
                 false});
            return opened;
        }
        opened.contentText = std::move(*text);
        opened.state = fromOpenedTest(*result.test);
    } else {
        content_set::Diagnostic unread;
        if (std::optional<std::string> text = content_set::readContentText(path, unread)) {
            opened.contentText = std::move(*text);
        }
    }
    return opened;
}

OpenedForEditing readEditedText(const OpenedForEditing& opened, const std::string& text) {
    OpenedForEditing edited;
    edited.path = opened.path;
    edited.packed = opened.packed;
    edited.contentText = text;
    content_set::OpenResult result = content_set::openTestWithContent(opened.path, text);
    edited.problems = std::move(result.problems);
    if (result.test) {
        edited.state = fromOpenedTest(*result.test);
    }
    return edited;
}

std::vector<std::string> saveFolder(const TestState& state, const std::string& folder,
                                    const std::optional<WrittenFrom>& from) {
    WrittenTest written = toContentSet(state);
    addSparePictures(written, from);
    std::vector<std::string> problems = content_writer::unwritable(written.set, written.pictures);
    if (!problems.empty()) {
        return problems;
    }
    const std::string text = contentText(state, written, from);
    if (sameFolder(sourceFolder(from), folder)) {
        return replaceInFolder(folder, text, written.pictures);
    }
    return content_writer::writeTestFolder(folder, text, written.pictures);
}

std::vector<std::string> saveTestFile(const TestState& state, const std::string& file,
                                      const std::optional<WrittenFrom>& from) {
    WrittenTest written = toContentSet(state);
    addSparePictures(written, from);
    std::vector<std::string> problems = content_writer::unwritable(written.set, written.pictures);
    if (!problems.empty()) {
        return problems;
    }
    // The target first: a refused one costs no writing. A test file inside the test's own folder
    // could replace one of its files; over the test file it was read from is a plain save.
    const std::string source = sourceFolder(from);
    const std::string refusal = source.empty() ? content_set::checkOutputFile(file, {}).refusal
                                               : content_set::checkOutput(file, source).refusal;
    if (!refusal.empty()) {
        return {content_set::escapeControls(file) + ": " + refusal};
    }
    const ScratchFolder scratch;
    if (scratch.path().empty()) {
        return {
            tr("no temporary folder could be made to pack the test; make room in the "
               "system's temporary folder (TMPDIR), then save again")};
    }
    const std::string folder = scratch.path() + "/test";
    problems = content_writer::writeTestFolder(folder, contentText(state, written, from),
                                               written.pictures);
    if (!problems.empty()) {
        return problems;
    }
    // The reader's messages name the test file, not the folder it was packed from.
    for (content_set::Diagnostic& problem : content_set::packTest(folder, file)) {
        if (problem.file.rfind(folder + "/", 0) == 0) {
            problem.file = file + ":" + problem.file.substr(folder.size() + 1);
        } else if (problem.file == folder) {
            problem.file = file;
        }
        problems.push_back(content_set::format(problem));
    }
    return problems;
}

}  // namespace editor
