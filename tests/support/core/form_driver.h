#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "forms/main/miv.h"

namespace miv::testing {

// Selects the entry with this text in a visible list, as a learner's click would.
inline void selectText(MIV& form, int side, const std::string& text) {
    const auto& items = form.Slowo[side].items();
    const auto found = std::find(items.begin(), items.end(), text);
    ASSERT_NE(found, items.end()) << '"' << text << "\" is not in list " << side;
    form.Slowo[side].setListIndex(static_cast<int>(found - items.begin()));
}

// Selects left item `left` and right item `right` (content numbers) and presses "Избрах".
inline void formPair(MIV& form, int left, int right) {
    selectText(form, kLeft, form.content().Danni[kLeft].entry(left - 1));
    selectText(form, kRight, form.content().Danni[kRight].entry(right - 1));
    form.Uprawl[kIzbrah].click();
}

// The invariants of the working lists: hidden lists in step with their visible partners, every
// visible text carrying its own content number, every item exactly once on its side, no empty
// entry left behind, the item lists sorted and every pair line made of its two texts.
inline ::testing::AssertionResult listsInStep(const MIV& form) {
    const MIV_danni& content = form.content();
    for (int side = kLeft; side <= kRight; ++side) {
        const ItemList& visible = form.Slowo[side];
        const ItemList& numbers = form.dum_N[side];
        if (visible.count() != numbers.count()) {
            return ::testing::AssertionFailure() << "list " << side << " out of step";
        }
        if (!std::is_sorted(visible.items().begin(), visible.items().end(), sortsBefore)) {
            return ::testing::AssertionFailure() << "list " << side << " not sorted";
        }
        std::multiset<int> seen;
        for (int i = 0; i < visible.count(); ++i) {
            const int n = leadingInt16(numbers.item(i));
            if (visible.item(i).empty() || content.Danni[side].entry(n - 1) != visible.item(i)) {
                return ::testing::AssertionFailure() << "list " << side << " entry " << i << " \""
                                                     << visible.item(i) << "\" numbered " << n;
            }
            seen.insert(n);
        }
        for (int i = 0; i < form.dum_N[kPairLeftNumbers + side].count(); ++i) {
            seen.insert(leadingInt16(form.dum_N[kPairLeftNumbers + side].item(i)));
        }
        const int total = content.Danni[side].count();
        for (int n = 1; n <= total; ++n) {
            if (seen.count(n) != 1) {
                return ::testing::AssertionFailure()
                       << "item " << n << " of side " << side << " seen " << seen.count(n);
            }
        }
        if (static_cast<int>(seen.size()) != total) {
            return ::testing::AssertionFailure() << "side " << side << " has stray numbers";
        }
    }
    const ItemList& pairs = form.Slowo[kPairs];
    if (form.dum_N[kPairLeftNumbers].count() != pairs.count() ||
        form.dum_N[kPairRightNumbers].count() != pairs.count()) {
        return ::testing::AssertionFailure() << "chosen pairs out of step";
    }
    for (int i = 0; i < pairs.count(); ++i) {
        const std::string line =
            content.Danni[kLeft].entry(leadingInt16(form.dum_N[kPairLeftNumbers].item(i)) - 1) +
            " " +
            content.Danni[kRight].entry(leadingInt16(form.dum_N[kPairRightNumbers].item(i)) - 1);
        if (pairs.item(i) != line) {
            return ::testing::AssertionFailure() << "pair line " << i << " \"" << pairs.item(i)
                                                 << "\" should read \"" << line << '"';
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace miv::testing
