// A content set as the content set tool reads it from a set folder, checked against the limits of
// the program's layout, and what it writes for the build.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace content_set {

// The layout's limits.
inline constexpr int kMaxItemNumber =
    30;  // explanation line lists and picture flags exist for 1..30
inline constexpr int kMaxLeftItems = 30;  // every left item looks up its picture flag
inline constexpr int kFlagCount = 41;     // Otgowor(0) holds 41 flags after its caption
inline constexpr int kMaxTwips = 32767;   // layout numbers and sizes are 16-bit signed
inline constexpr int kTwipsPerPixel = 15;
// The picture window is the picture's box plus its frame: 100 twips wider and 250 twips higher,
// and its size must stay a 16-bit number.
inline constexpr int kMaxPictureWidth = (kMaxTwips - 100) / kTwipsPerPixel;
inline constexpr int kMaxPictureHeight = (kMaxTwips - 250) / kTwipsPerPixel;
// Grading needs three times the right list's count in a 16-bit signed number.
inline constexpr int kMaxRightItems = kMaxTwips / 3;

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
