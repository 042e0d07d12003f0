#pragma once

#include <array>

#include "controls/item_list.h"
#include "controls/simple_controls.h"
#include "controls/window.h"
#include "layout_limits.h"

namespace miv {

// The picture window: a small fixed-size tool window with the display box Graphika(0). It also
// carries the picture set: the hidden boxes Graphika(1..30), picture k in box k, and the hidden
// list Spis_graf(0), whose entry k says whether item k has a picture ("1") or not ("0"). Which
// items have one comes from the content set (content/content_set_data.h).
inline constexpr int kDisplayBox = 0;    // Graphika(0): the box the picture window shows
inline constexpr int kPictureFlags = 0;  // Spis_graf(0): whether item k has a picture

class MIV_Graphika {
  public:
    MIV_Graphika();

    Window window;
    std::array<PictureBox, layout::kItemSlotLists> Graphika;
    std::array<ItemList, 1> Spis_graf;
};

}  // namespace miv
