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
    static constexpr int kFontName = 1;
    static constexpr int kFontSize = 2;
    // The colour targets, in the order of the colour window's options Option1(0..3).
    static constexpr int kFormBack = 0;    // the main window's background
    static constexpr int kTextBack = 1;    // the background of its lists, text box, count label
    static constexpr int kTextInk = 2;     // the text colour of the same
    static constexpr int kButtonBack = 3;  // the buttons' background (nothing applies it)
    // Where target t keeps its colour value, and its red (0), green (1) or blue (2) component.
    static constexpr int colourPosition(int target) { return 4 * target + 3; }
    static constexpr int componentPosition(int target, int component) {
        return 4 * target + 4 + component;
    }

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
