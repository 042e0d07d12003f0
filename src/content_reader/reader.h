// Opening a test: a set folder, a bare content.toml (its folder holds the pictures) or a packed
// test (a zip archive, told by its content, not its name). The one reader of content sets: the
// build's content set tool and the program both read through it, so a set gets the same verdict
// and the same messages wherever it is read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_set.h"
#include "source.h"

namespace content_set {

// The packed test's media type, the whole content of its first member "mimetype".
inline constexpr std::string_view kMediaType = "application/x-miv-test";

// One problem or warning. FILE is the content file as given ("trees/content.toml", or for a
// packed test "trees.miv:content.toml"), or the path given when the problem is the file or folder
// itself (it does not exist, it is no zip archive, one of its members is unsafe).
struct Diagnostic {
    std::string file;
    int line = 1;  // from 1
    int column = 1;
    std::string message;
    bool warning = false;  // warnings never stop a test (a picture larger than its box)
};

// TEXT with every control character written as a C escape ("\n", "\x1B"), so that nothing in a
// path or a quoted text can start a line of its own that looks like another message. Every
// message that shows a path the teacher gave shows it through this.
std::string escapeControls(const std::string& text);

// "FILE:LINE:COLUMN: message", or "FILE:LINE:COLUMN: warning: message", on one line: a control
// character of the file's path or the message (a line break in a folder's name) is written as its
// C escape.
std::string format(const Diagnostic& diagnostic);

struct OpenedTest {
    ContentSet set;
    std::shared_ptr<const TestSource> source;  // for the pictures, read on demand
    std::vector<Diagnostic> warnings;
    std::string contentFile;  // how messages name content.toml ("trees.miv:content.toml")
};

struct OpenResult {
    std::optional<OpenedTest> test;  // set when no error was found
    // Every error and warning, in file order (at most kMaxProblems and a line that counts the
    // rest); when the test opened, its warnings.
    std::vector<Diagnostic> problems;
};

// A value of [program] that a build cannot give this set: KEY ("name", "package" or
// "desktop_id") = VALUE is taken by WHOM ("a folder of the build", "the built-in test").
struct TakenName {
    std::string key;
    std::string value;
    std::string whom;
};

struct OpenOptions {
    // The build tool needs the [program] table; a test opened at run time may leave it out.
    bool requireProgram = false;
    std::vector<TakenName> taken;
    // Every picture read and checked whole, as --check and --pack need. Off (the player), a
    // picture is read only as far as its header and checked for all but the end of its data:
    // readPicture checks the whole when the picture is first shown.
    bool picturesInFull = true;
};

// Reads and checks the test at PATH, all of it: reading goes on after an error wherever the rest
// can still be read (the next key, the next item, the next picture); a fault of the TOML syntax
// or the file's text ends it. Never throws on bad input and never waits: no FIFO or device is
// read.
OpenResult openTest(const std::string& path, const OpenOptions& options = {});

// The picture of item number N (1..miv::layout::kItemSlots) at scale 1, or at scale 2 the picture
// of the same name with "@2x" before ".jpg", read and checked again; nullopt when there is none or
// it fails the checks.
std::optional<std::string> readPicture(const OpenedTest& test, int itemNumber, int scale);

// As readPicture; when the picture's file cannot be read or fails the checks, PROBLEM is the
// error the opening would have given for it, at the place content.toml names the picture.
std::optional<std::string> readPicture(const OpenedTest& test, int itemNumber, int scale,
                                       std::optional<Diagnostic>& problem);

// Checks the set FOLDER and writes it as one packed test to OUT: the member mimetype first and
// stored, then content.toml and the pictures at their paths. Nothing is written on error, and an
// existing OUT is replaced only whole. Returns the errors; empty means written.
std::vector<Diagnostic> packTest(const std::string& folder, const std::string& out);

}  // namespace content_set
