#pragma once

#include <string>
#include <vector>

#include "built_in_set.h"
#include "content/miv_danni.h"

namespace miv::testing {

// Other content for the forms: left texts "Лn", right texts "Rn", items paired by number; the
// title and layout, flags and lines are those of the built-in set unless changed afterwards.
inline MIV_danni makeContent(int leftCount, int rightCount) {
    MIV_danni content = testing::builtInContent();
    std::vector<std::string> left;
    std::vector<std::string> right;
    for (int n = 1; n <= leftCount; ++n) {
        left.push_back("Л" + std::to_string(n));
    }
    for (int n = 1; n <= rightCount; ++n) {
        right.push_back("R" + std::to_string(n));
    }
    content.Danni[kLeft] = left;
    content.Danni[kRight] = right;
    return content;
}

// The built-in content with the explanation flag of one item replaced.
inline MIV_danni withFlag(int item, const std::string& flag) {
    MIV_danni content = testing::builtInContent();
    std::vector<std::string> flags;
    for (int i = 0; i < content.Otgowor[kExplanationFlags].count(); ++i) {
        flags.push_back(content.Otgowor[kExplanationFlags].entry(i));
    }
    flags[item] = flag;
    content.Otgowor[kExplanationFlags] = flags;
    return content;
}

}  // namespace miv::testing
