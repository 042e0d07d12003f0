// A content set as the content set tool reads it from a set folder, checked against the limits of
// the program's layout, and what it writes for the build.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout_limits.h"

namespace content_set {

// The layout's limits, from src/limits/layout_limits.h.
inline constexpr int kMaxItemNumber = miv::layout::kItemSlots;
inline constexpr int kFlagCount = miv::layout::kExplanationFlagCount;
inline constexpr int kMaxTwips = miv::layout::kMaxInt16;
using miv::layout::kMaxLeftItems;
using miv::layout::kMaxPictureHeight;
using miv::layout::kMaxPictureWidth;
using miv::layout::kMaxRightItems;

// Where in content.toml something was written; line and column count from 1.
struct Position {
    int line = 1;
    int column = 1;
};

// A broken set: the message names the item, the position says where.
class SetError : public std::runtime_error {
  public:
    SetError(Position where, const std::string& message)
        : std::runtime_error(message), where_(where) {}
    Position where() const { return where_; }

  private:
    Position where_;
};

// One item number's data: the pair texts (empty for a spare number), explanation lines, the
// explanation flag, and the picture file (empty for none).
struct Slot {
    std::vector<std::string> explanation;
    bool explained = false;
    std::string picture;  // path of the picture file, or empty
};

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
    std::vector<Slot> slots;         // slots[n - 1] for item number n, n up to 30
};

// Reads and checks SET_DIR/content.toml and the pictures it names. Throws SetError.
ContentSet readSet(const std::string& setDir);

// The C++ source of the content set (content_set_data.cpp) and the CMake variables of the set
// (content_set.cmake: the program identity and the picture files by number).
std::string contentSource(const ContentSet& set, const std::string& tomlPath);
std::string cmakeVariables(const ContentSet& set);

}  // namespace content_set
