#pragma once

#include <array>
#include <string>
#include <vector>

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
    std::array<ContentList, 31> Otgowor;
    std::string Ukazanie;

    // The content set of this build.
    static const MIV_danni& builtIn();
};

// The maker's site address: it starts the window titles.
extern const char* const kSiteAddress;

}  // namespace miv
