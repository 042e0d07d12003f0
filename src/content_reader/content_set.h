// A content set as the reader gives it: the texts, the layout, the program's names and one slot a
// item number, checked against the limits of the program's layout (layout_limits.h).
#pragma once

#include <string>
#include <vector>

namespace content_set {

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

// The program a build of the set makes. Optional in a test opened at run time (all empty then).
struct ProgramIdentity {
    std::string name;       // the executable, the windows' class
    std::string package;    // the Debian package
    std::string desktopId;  // the installed desktop entry's and the metainfo's id
    std::string caption;    // the desktop entry's name
    std::string captionBg;  // the desktop entry's Bulgarian name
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
    ProgramIdentity program;
    Layout layout;
    std::vector<std::string> left;   // Danni(0)
    std::vector<std::string> right;  // Danni(1)
    std::vector<Slot> itemSlots;     // itemSlots[n - 1] for item number n, n up to 30
};

}  // namespace content_set
