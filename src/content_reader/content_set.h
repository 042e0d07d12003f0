// A content set as the reader gives it: the texts, the layout and one slot a item number, checked
// against the limits of the program's layout.
#pragma once

#include <string>
#include <vector>

#include "layout_limits.h"

namespace content_set {

// The layout's limits, as the reader's messages name them.
inline constexpr int kMaxItemNumber = miv::layout::kItemSlots;
inline constexpr int kMaxLeftItems = miv::layout::kMaxLeftItems;
inline constexpr int kFlagCount = miv::layout::kExplanationFlagCount;
inline constexpr int kMaxTwips = miv::layout::kMaxInt16;
inline constexpr int kTwipsPerPixel = miv::layout::kTwipsPerPixel;
using miv::layout::kMaxPictureHeight;
using miv::layout::kMaxPictureWidth;
inline constexpr int kMaxRightItems = miv::layout::kMaxRightItems;
inline constexpr int kGradingFactor = miv::layout::kGradingFactor;
using miv::layout::kMaxWindowWidth;
using miv::layout::kMinListWidth;
using miv::layout::kMinWindowWidth;

// What a learner sees of a picture, in pixels: the thumbnail's and the picture window's boxes.
inline constexpr int kThumbnailWidth = miv::layout::kThumbnailWidth / kTwipsPerPixel;
inline constexpr int kThumbnailHeight = miv::layout::kThumbnailHeight / kTwipsPerPixel;
inline constexpr int kPictureBoxWidth = miv::layout::kPictureBoxWidth / kTwipsPerPixel;
inline constexpr int kPictureBoxHeight = miv::layout::kPictureBoxHeight / kTwipsPerPixel;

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

}  // namespace content_set
