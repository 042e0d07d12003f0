#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/control.h"
#include "shared/numbers.h"

namespace miv {

// The order of a sorted list: letters compared without regard to case (Latin and Cyrillic), then
// exactly; the empty text comes before every other text.
bool sortsBefore(std::string_view a, std::string_view b);

// A list box that is also a data structure: ordered texts with a selection position.
// - reading at or past the end (or before the start) gives the empty text;
// - a sorted list inserts each added text at its place in sortsBefore order;
// - removing the selected entry clears the selection; other additions and removals keep the
//   selected entry selected, its position moving with it;
// - setting the selection to a different position runs the click handler before returning; the
//   same position runs nothing; adding, removing, replacing and clearing run nothing.
class ItemList : public Control {
  public:
    explicit ItemList(bool sorted = false) : sorted_(sorted) {}

    int16 count() const { return static_cast<int16>(items_.size()); }
    const std::vector<std::string>& items() const { return items_; }
    const std::string& item(int position) const;

    int16 listIndex() const { return listIndex_; }
    // -1 clears the selection; a position outside the list changes nothing.
    void setListIndex(int position);

    void addItem(std::string text);
    void removeItem(int position);                 // a position outside the list changes nothing
    void setItem(int position, std::string text);  // existing positions only
    void clear();

  private:
    bool sorted_;
    std::vector<std::string> items_;
    int16 listIndex_ = -1;
};

}  // namespace miv
