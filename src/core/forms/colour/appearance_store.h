#pragma once

#include <cstdint>
#include <string>

#include "controls/item_list.h"

namespace miv {

// The appearance settings Cweta(0): a hidden list of exactly 19 text items, held in memory only.
// Item 0 a remark; 1 font name; 2 font size; then for target t (0..3) the colour value in item
// 4t+3 and its red, green and blue in items 4t+4..4t+6. Items are read and replaced, never added
// or removed; positions outside 0..18 read as the empty text and are never written.
class AppearanceStore {
  public:
    static constexpr int kItemCount = 19;

    AppearanceStore();

    const std::string& item(int position) const { return list_.item(position); }
    void replaceItem(int position, std::string text);
    // An item read as a whole number (the leading-number conversion, rounded): for colour values
    // and their components, which the program always writes as decimal integers.
    std::int32_t number(int position) const;
    int count() const { return list_.count(); }

  private:
    ItemList list_;
};

}  // namespace miv
