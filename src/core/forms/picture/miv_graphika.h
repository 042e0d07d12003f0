#pragma once

#include <array>
#include <string>

#include "controls/item_list.h"
#include "controls/simple_controls.h"
#include "controls/window.h"
#include "layout_limits.h"

namespace miv {

// The picture window: a small fixed-size tool window with the display box Graphika(0). It also
// carries the picture set: the hidden boxes Graphika(1..30), picture k in box k, and the hidden
// list Spis_graf(0), whose entry k says whether item k has a picture ("1") or not ("0"). Which
// items have one comes from the test's picture set.
inline constexpr int kDisplayBox = 0;    // Graphika(0): the box the picture window shows
inline constexpr int kPictureFlags = 0;  // Spis_graf(0): whether item k has a picture

// What the picture window needs of a content set: the site address that starts its caption, and
// which item numbers (1 to 30) have a picture, mapped from the test (src/test_content).
struct PictureSet {
    std::string siteAddress;
    std::array<bool, 31> hasPicture{};  // entry 0 is never used
};

class MIV_Graphika {
  public:
    explicit MIV_Graphika(const PictureSet& pictures);

    Window window;
    std::array<PictureBox, layout::kItemSlotLists> Graphika;
    std::array<ItemList, 1> Spis_graf;
};

}  // namespace miv
