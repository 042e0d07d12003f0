// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a test for editing and saving it, as a folder or as one test file, through the one
// reader and the one writer. A test opened and saved without a change is written with the same
// bytes; a changed one keeps the comment lines of the content.toml it was read from, each with the
// key or item below it. No Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "test_state.h"

namespace editor {

// A test as it was read for editing.
struct OpenedForEditing {
    // Set when the test reads: its fields.
    std::optional<TestState> state;
    // The content.toml text as read (for a test that does not read: shown as text, editable, with
    // the problems at their lines), and the reader's problems, errors and warnings.
    std::string contentText;
    std::vector<content_set::Diagnostic> problems;
    // Where it came from: a folder, a content.toml or a .miv; empty for a new test.
    std::string path;
    bool packed = false;
};

// Opens PATH (a folder, a content.toml or a .miv) for editing; a new test when PATH is empty: no
// texts yet and one empty item, for the teacher to fill in.
OpenedForEditing openForEditing(const std::string& path);

// Reads TEXT, a content.toml being mended by hand, whose pictures are those of the test at
// OPENED.path: the state when it reads, else the problems at their lines.
OpenedForEditing readEditedText(const OpenedForEditing& opened, const std::string& text);

// What the editor remembers of the file it opened, to write it again the same way.
struct WrittenFrom {
    std::string contentText;  // the content.toml it was read from
    TestState state;          // the state it gave
    // OpenedForEditing::path: a save into the folder it names (or that holds its content.toml)
    // replaces the test there, and no test file is written inside that folder.
    std::string path;
};

// Saves STATE as the test folder FOLDER (content.toml and pictures/) or as the test file FILE
// (.miv), each written whole through a temporary file or folder and a rename, never over the file
// it was read from unless that is the target of a plain save. FROM, when given, is what the test
// was read from: an unchanged state writes its content.toml's bytes, a changed one its comments.
// Returns the problems in the teacher's language; empty means saved.
std::vector<std::string> saveFolder(const TestState& state, const std::string& folder,
                                    const std::optional<WrittenFrom>& from);
std::vector<std::string> saveTestFile(const TestState& state, const std::string& file,
                                      const std::optional<WrittenFrom>& from);

}  // namespace editor
