// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher_commands.h"

#include <filesystem>
#include <iostream>

#include "content_reader/reader.h"
#include "content_writer.h"

namespace miv::app {

namespace {

namespace fs = std::filesystem;

// Counts the item slots that carry a picture: a slot with an empty picture adds 0 and any other
// adds 1. Three slots, two of them with pictures, give 2.
int pictureCount(const content_set::ContentSet& set) {
    int count = 0;
    for (const content_set::Slot& slot : set.itemSlots) {
        count += slot.picture.empty() ? 0 : 1;
    }
    return count;
}

// The pair count is the shorter list's length. Five left items and four right ones give 4, so an
// unmatched extra item is not counted.
int pairCount(const content_set::ContentSet& set) {
    return static_cast<int>(std::min(set.left.size(), set.right.size()));
}

// Writes each diagnostic on a line of its own, in the list's order, as content_set::format renders
// it. An empty list writes nothing.
void print(const std::vector<content_set::Diagnostic>& diagnostics, std::ostream& out) {
    for (const content_set::Diagnostic& diagnostic : diagnostics) {
        out << content_set::format(diagnostic) << '\n';
    }
}

}  // namespace

// Each test is opened in turn, and a refused one does not stop the loop, so one run prints every
// test's problems. The status turns to 1 at the first refusal and never back to 0. An empty list
// returns 0.
int checkTests(const std::vector<std::string>& tests, const Texts& texts) {
    int status = 0;
    for (const std::string& test : tests) {
        const content_set::OpenResult result = content_set::openTest(test);
        if (result.test) {
            // A sound test's warnings come before its sound line. They do not change the status.
            print(result.test->warnings, std::cout);
            std::cout << texts.sound(test, pairCount(result.test->set),
                                     pictureCount(result.test->set));
        } else {
            print(result.problems, std::cout);
            status = 1;
        }
    }
    return status;
}

// Worked cases: "trees/" normalises to a path with no filename, so its parent "trees" gives
// "trees.miv". "." or "" is made absolute first: in /home/a/trees that gives "/home/a/trees.miv"
// beside the folder.
std::string defaultTestFile(const std::string& folder) {
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();  // "trees/" names the folder "trees"
    }
    if (path.empty() || path.filename() == "." || path.filename() == "..") {
        std::error_code error;
        // The error_code overload keeps a failing lookup from throwing; the path is built from
        // whatever it returns.
        const fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : path, error);
        path = absolute.lexically_normal();
        if (!path.has_filename()) {
            path = path.parent_path();
        }
    }
    // A bare "trees" has an empty parent, so the result is the relative "trees.miv".
    return (path.parent_path() / (path.filename().string() + ".miv")).string();
}

int packFolder(const std::string& folder, const std::string& output, const Texts& texts) {
    const std::string file = output.empty() ? defaultTestFile(folder) : output;
    // Any packing problem returns 1 before the file is read back. Success means both the packing
    // and the reopening passed.
    const std::vector<content_set::Diagnostic> problems = content_set::packTest(folder, file);
    print(problems, std::cout);
    if (!problems.empty()) {
        return 1;
    }
    // The written file, read back as a learner's program will read it.
    const content_set::OpenResult written = content_set::openTest(file);
    if (!written.test) {
        print(written.problems, std::cout);
        return 1;
    }
    print(written.test->warnings, std::cout);
    std::cout << texts.written(file, pairCount(written.test->set), pictureCount(written.test->set));
    return 0;
}

int unpackTest(const std::string& file, const std::string& folder, const Texts& texts) {
    // The folder first: a refused one costs no reading.
    const std::string refusal = content_writer::checkTestFolder(folder);
    if (!refusal.empty()) {
        print({{folder, 1, 1, refusal, false}}, std::cout);
        return 1;
    }
    const content_set::OpenResult opened = content_set::openTest(file);
    if (!opened.test) {
        print(opened.problems, std::cout);
        return 1;
    }
    // A folder's or a bare file's messages name content.toml in its folder; a packed test's name
    // it after the file ("trees.miv:content.toml").
    if (fs::path(opened.test->contentFile).filename() == opened.test->contentMember) {
        // The test opened, but from a folder or bare content.toml, so there is nothing to unpack.
        print({{file, 1, 1, texts.notPacked(), false}}, std::cout);
        return 1;
    }
    // The content text is read again from the opened test. Without it nothing is written, and the
    // unreadable message is reported instead.
    const std::optional<std::string> text = content_set::readContentText(*opened.test);
    const content_writer::PictureFiles pictures = content_writer::picturesOf(*opened.test);
    std::vector<std::string> problems;
    if (!text) {
        problems.push_back(texts.unreadable());
    } else {
        // writeTestFolder returns its problems as strings. An empty list means the folder was
        // written.
        problems = content_writer::writeTestFolder(folder, *text, pictures);
    }
    for (const std::string& problem : problems) {
        print({{folder, 1, 1, problem, false}}, std::cout);
    }
    if (!problems.empty()) {
        return 1;
    }
    // Warnings are printed only once the folder is written, followed by the unpacked line.
    print(opened.test->warnings, std::cout);
    std::cout << texts.unpacked(folder, pairCount(opened.test->set),
                                pictureCount(opened.test->set));
    return 0;
}

}  // namespace miv::app
