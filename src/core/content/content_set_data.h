#pragma once

#include <array>
#include <string_view>

#include "layout_limits.h"

// The content set of this build as data: the content set tool (tools/content_set) writes it from
// the set's folder (the build option MIV_CONTENT_SET) into content_set_data.cpp in the build tree.
// Nothing is parsed at start-up; MIV_danni::builtIn() and MIV_Graphika read these.
namespace miv::content_set {

// A list of texts; entries is null for an empty list.
struct Texts {
    const std::string_view* entries;
    int count;
};

extern const Texts kLeftItems;         // Danni(0)
extern const Texts kRightItems;        // Danni(1)
extern const Texts kTitleAndLayout;    // Danni(3): the window title and five layout numbers
extern const Texts kExplanationFlags;  // Otgowor(0): a caption and kExplanationFlagCount flags
// Otgowor(1..kItemSlots); entry 0 is empty.
extern const std::array<Texts, layout::kItemSlotLists> kExplanationLines;
extern const std::string_view kInstruction;  // Ukazanie(0)
// Entry k (1 to kItemSlots): item k has a picture, :/pictures/k.jpg.
extern const std::array<bool, layout::kItemSlotLists> kHasPicture;

}  // namespace miv::content_set
