#pragma once

#include <array>
#include <string>
#include <vector>

#include "layout_limits.h"
#include "shared/numbers.h"

namespace miv {

// A read-only list of the content set. Reading at or past the end gives the empty text.
class ContentList {
  public:
    ContentList() = default;
    ContentList(std::vector<std::string> entries) : entries_(std::move(entries)) {}
    int16 count() const { return static_cast<int16>(entries_.size()); }
    const std::string& entry(int position) const;

  private:
    std::vector<std::string> entries_;
};

// The content set of the test (the data window, never shown): left items Danni(0), right items
// Danni(1) (left item n belongs with right item n), the title and layout numbers Danni(3), the
// explanation flags Otgowor(0) and lines Otgowor(1..30), and the instruction text Ukazanie(0).
struct MIV_danni {
    std::array<ContentList, 4> Danni;
    std::array<ContentList, layout::kItemSlotLists> Otgowor;
    std::string Ukazanie;
};

// Positions in Danni. Left and right are the two sides of the test; the same numbers index the
// main window's item lists Slowo and their numbers dum_N.
inline constexpr int kLeft = 0;            // Danni(0): the left items
inline constexpr int kRight = 1;           // Danni(1): the right items
inline constexpr int kTitleAndLayout = 3;  // Danni(3): the title and the layout numbers
// Entries of Danni(3): the window title, then layout numbers in twips.
inline constexpr int kTitle = 0;
inline constexpr int kOuterWidth = 1;      // the main window's outer width
inline constexpr int kLeftListLeft = 2;    // Slowo(0)'s left edge
inline constexpr int kLeftListWidth = 3;   // Slowo(0)'s width
inline constexpr int kRightListLeft = 4;   // Slowo(1)'s left edge
inline constexpr int kRightListWidth = 5;  // Slowo(1)'s width
// Otgowor(0) holds the explanation flags (entry n for item n); Otgowor(n) item n's lines.
inline constexpr int kExplanationFlags = 0;

}  // namespace miv
