// The test reader's public face, the one header its users include: opening a test (a set folder, a
// bare content.toml, whose folder holds the pictures, a packed test: a zip archive, told by its
// content, not its name, or the program's built-in test held in memory), the content set it gives,
// its pictures read on demand, and packing a set into one file. Every failure a user sees is a
// Diagnostic: the file, the place and the message. The one reader of content sets: the program's
// start, its teacher's commands and the build's tools all read through it, so a set gets the same
// verdict and the same messages wherever it is read. A content set is
// checked against the limits of the program's layout (layout_limits.h).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_set {

class TestSource;

// Where in content.toml something was written; line and column (in characters) count from 1.
struct Position {
    int line = 1;
    int column = 1;
};

// One item number's data: the explanation lines, the explanation flag, and the picture (empty for
// none): its path inside the test, relative to the folder of content.toml.
struct Slot {
    std::vector<std::string> explanation;
    bool explained = false;
    std::string picture;
    // Where content.toml names the picture, and whose it is ("item 1"): for a message about its
    // file when it is read again.
    std::string pictureOwner;
    Position pictureWhere;
};

struct Layout {
    int width = 11250;
    int leftListLeft = 120;
    int leftListWidth = 3535;
    int rightListLeft = 3760;
    int rightListWidth = 5575;
};

struct ContentSet {
    std::string siteAddress;
    std::string title;
    std::vector<std::string> instruction;  // lines, each ended by CR LF in the program
    Layout layout;
    std::vector<std::string> left;   // Danni(0)
    std::vector<std::string> right;  // Danni(1)
    std::vector<Slot> itemSlots;     // itemSlots[n - 1] for item number n, n up to 30
};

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
    std::string contentFile;    // how messages name content.toml ("trees.miv:content.toml")
    std::string contentMember;  // its name in the source ("content.toml"), to read it again
};

// At most this many problems are listed; one more line counts the rest.
inline constexpr std::size_t kMaxProblems = 100;

struct OpenResult {
    std::optional<OpenedTest> test;  // set when no error was found
    // Every error and warning, in file order (at most kMaxProblems and a line that counts the
    // rest); when the test opened, its warnings.
    std::vector<Diagnostic> problems;
};

// How much of a picture the opening reads when it does not read the pictures in full: a baseline
// JPEG's header (its tables and frame, 600 bytes for the built-in set's pictures) fits, unless it
// carries metadata (EXIF, a colour profile); such a picture is read whole at the opening, as every
// picture once was.
inline constexpr std::size_t kPictureHeaderBytes = 1024;

struct OpenOptions {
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

// The bytes of the member NAME ("pictures/1.jpg") of a test held in memory, or nullopt when it has
// none. The bytes live as long as the program (compiled in).
using HeldMembers = std::function<std::optional<std::string_view>(const std::string& name)>;

// Reads and checks, as openTest, the test whose members MEMBERS holds in memory (the program's
// built-in test, compiled in); messages name its members SHOWN_PLACE/NAME.
OpenResult openHeldTest(const std::string& shownPlace, HeldMembers members,
                        const OpenOptions& options = {});

// Reads and checks, as openTest, the test at PATH with TEXT in place of its content.toml (a
// content.toml being mended in an editor): the pictures are still read from PATH's test. An empty
// PATH gives a test of TEXT alone, whose pictures are missing.
OpenResult openTestWithContent(const std::string& path, const std::string& text,
                               const OpenOptions& options = {});

// The content.toml text of TEST, read again through its source and bounded as the opening reads
// it; none when it can no longer be read.
std::optional<std::string> readContentText(const OpenedTest& test);

// The content.toml text of the test at PATH, read as openTest reads it, for a test that does not
// open (to be mended as text); none, and the reason in PROBLEM, when there is no such text.
std::optional<std::string> readContentText(const std::string& path, Diagnostic& problem);

// A picture read again: its bytes; or none, and when its file could not be read or failed the
// checks, the error the opening would have given for it, at the place content.toml names the
// picture.
struct PictureRead {
    std::optional<std::string> bytes;
    std::optional<Diagnostic> problem;  // only without bytes
};

// The picture of item number N (1..miv::layout::kItemSlots) at scale 1, or at scale 2 the picture
// of the same name with "@2x" before ".jpg", read and checked again; no bytes when there is none
// or it fails the checks.
PictureRead readPicture(const OpenedTest& test, int itemNumber, int scale);

// Checks the set FOLDER and writes it as one packed test to OUT: the member mimetype first and
// stored, then content.toml and the pictures at their paths. Nothing is written on error, and an
// existing OUT is replaced only whole. Returns the errors; empty means written.
std::vector<Diagnostic> packTest(const std::string& folder, const std::string& out);

}  // namespace content_set
