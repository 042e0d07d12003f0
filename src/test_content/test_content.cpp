// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_content.h"

#include <string>
#include <vector>

#include "layout_limits.h"

namespace miv {

TestContent testContent(const content_set::ContentSet& set) {
    TestContent test;
    MIV_danni& content = test.content;
    // The left and right lists pass over as they are. The title line is the site address and title
    // joined by a space, followed by the layout's numbers as decimal text.
    content.Danni[kLeft] = set.left;
    content.Danni[kRight] = set.right;
    const content_set::Layout& layout = set.layout;
    content.Danni[kTitleAndLayout] = std::vector<std::string>{
        set.siteAddress + " " + set.title,    std::to_string(layout.width),
        std::to_string(layout.leftListLeft),  std::to_string(layout.leftListWidth),
        std::to_string(layout.rightListLeft), std::to_string(layout.rightListWidth)};

    // Otgowor(0): its caption and one flag a number up to 41, "1" for an explained item.
    std::vector<std::string> flags{"Ima li obqsneniq"};
    for (int n = 1; n <= layout::kExplanationFlagCount; ++n) {
        // Flags beyond the test's item slots are "0", so the list always has kExplanationFlagCount
        // flags after its caption.
        const bool raised =
            n <= static_cast<int>(set.itemSlots.size()) && set.itemSlots[n - 1].explained;
        flags.push_back(raised ? "1" : "0");
    }
    content.Otgowor[kExplanationFlags] = flags;

    test.pictures.siteAddress = set.siteAddress;
    // Slots are numbered from 1 in Otgowor and hasPicture, and stop at kItemSlots or at the test's
    // own count, whichever is smaller.
    for (int n = 1; n <= layout::kItemSlots && n <= static_cast<int>(set.itemSlots.size()); ++n) {
        content.Otgowor[n] = set.itemSlots[n - 1].explanation;
        test.pictures.hasPicture[n] = !set.itemSlots[n - 1].picture.empty();
    }
    for (const std::string& line : set.instruction) {
        // Each instruction line ends with "\r\n", the last one included.
        content.Ukazanie += line + "\r\n";
    }
    return test;
}

}  // namespace miv
