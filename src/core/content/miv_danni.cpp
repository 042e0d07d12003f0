/*
 * Gives a list entry, or one shared empty text for a position out of range.
 */
#include "content/miv_danni.h"

namespace miv {

const std::string& ContentList::entry(int position) const {
    static const std::string empty;
    if (position < 0 || position >= count()) {
        return empty;
    }
    return entries_[position];
}

}  // namespace miv
