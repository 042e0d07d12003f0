#include "content/miv_danni.h"

#include "content/content_set_data.h"

namespace miv {

const std::string& ContentList::entry(int position) const {
    static const std::string empty;
    if (position < 0 || position >= count()) {
        return empty;
    }
    return entries_[position];
}

namespace {

std::vector<std::string> texts(content_set::Texts list) {
    return std::vector<std::string>(list.entries, list.entries + list.count);
}

// The build's set, from the data the content set tool wrote (content/content_set_data.h).
MIV_danni makeBuiltIn() {
    MIV_danni content;
    content.Danni[kLeft] = texts(content_set::kLeftItems);
    content.Danni[kRight] = texts(content_set::kRightItems);
    content.Danni[kTitleAndLayout] = texts(content_set::kTitleAndLayout);
    content.Otgowor[kExplanationFlags] = texts(content_set::kExplanationFlags);
    for (int n = 1; n <= layout::kItemSlots; ++n) {
        content.Otgowor[n] = texts(content_set::kExplanationLines[n]);
    }
    content.Ukazanie = std::string(content_set::kInstruction);
    return content;
}

}  // namespace

const MIV_danni& MIV_danni::builtIn() {
    static const MIV_danni content = makeBuiltIn();
    return content;
}

}  // namespace miv
