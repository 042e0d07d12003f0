/*
 * Holds the appearance items in a hidden, unsorted ItemList that is filled once with the defaults,
 * and limits writes to positions 0..18.
 */
#include "forms/colour/appearance_store.h"

#include <algorithm>
#include <limits>

namespace miv {

AppearanceStore::AppearanceStore() {
    list_.setVisible(false);
    // Items 8 to 10 do not split item 7 (white); opening the colour window rewrites them.
    for (const char* text :
         {"всичко това е за управление на цветове", "Times New Roman", "12", "128", "128", "0", "0",
          "16777215", "0", "128", "0", "8", "8", "0", "0", "192", "192", "0", "0"}) {
        // The list is unsorted, so each default lands at the position the header's layout gives
        // it.
        list_.addItem(text);
    }
}

void AppearanceStore::replaceItem(int position, std::string text) {
    if (position >= 0 && position < kItemCount) {
        list_.setItem(position, std::move(text));
    }
}

std::int32_t AppearanceStore::number(int position) const {
    using Limits = std::numeric_limits<std::int32_t>;
    const double value = roundHalfToEven(leadingNumber(item(position)));
    // Clamping to the int32 range before the cast keeps values that are too large or too small
    // defined.
    return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace miv
