// Checks that hold for whichever test the suite plays (the built-in set, or the one MIV_TEST_SET
// names): the set keeps the layout's limits, pairing every item with its partner grades 100 %,
// every raised flag shows its item's lines, and every item shows its own picture or none. The
// quick run plays the built-in set and the packed plants.miv, the test command examples/trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "built_in_set.h"
#include "content/miv_danni.h"
#include "form_driver.h"
#include "forms/main/miv.h"
#include "forms/picture/miv_graphika.h"
#include "shared/numbers.h"

namespace miv {
namespace {

using testing::formPair;
using testing::listsInStep;

const MIV_danni& content() {
    return testing::builtInContent();
}

int pairCount() {
    return std::min(content().Danni[kLeft].count(), content().Danni[kRight].count());
}

TEST(PlayedSet, KeepsTheLimitsOfTheLayout) {
    const int left = content().Danni[kLeft].count();
    const int right = content().Danni[kRight].count();
    EXPECT_GE(left, 1);
    EXPECT_LE(left, 30);
    EXPECT_GE(right, 1);
    EXPECT_LE(3 * right, 32767);
    for (int side = kLeft; side <= kRight; ++side) {
        std::set<std::string> seen;
        for (int i = 0; i < content().Danni[side].count(); ++i) {
            const std::string& text = content().Danni[side].entry(i);
            EXPECT_FALSE(text.empty()) << "side " << side << " entry " << i;
            EXPECT_TRUE(seen.insert(text).second) << "side " << side << " \"" << text << '"';
        }
    }
    const ContentList& flags = content().Otgowor[kExplanationFlags];
    ASSERT_EQ(flags.count(), 42);
    for (int n = 1; n <= 41; ++n) {
        if (leadingInt16(flags.entry(n)) > 0) {
            EXPECT_LE(n, 30) << "flag " << n;
            EXPECT_GT(content().Otgowor[n].count(), 0) << "item " << n;
        }
    }
    ASSERT_EQ(content().Danni[kTitleAndLayout].count(), 6);
    EXPECT_FALSE(content().Danni[kTitleAndLayout].entry(kTitle).empty());
}

TEST(PlayedSet, AllPairsRightGivesHundredPerCent) {
    testing::SetForm form;
    form.Form_Load();
    for (int n = 1; n <= pairCount(); ++n) {
        formPair(form, n, n);
    }
    EXPECT_TRUE(listsInStep(form));
    EXPECT_EQ(form.Slowo[kPairs].count(), pairCount());
    form.Uprawl_Click(kOceni);
    EXPECT_EQ(form.Ndapis.caption(), "Верни: 100%");
}

TEST(PlayedSet, EveryRaisedFlagShowsItsItemsLines) {
    testing::SetForm form;
    form.Form_Load();
    for (int n = 1; n <= content().Danni[kLeft].count(); ++n) {
        std::string expected = "\r\n\"" + content().Danni[kLeft].entry(n - 1) +
                               "\" е във връзка с \"" + content().Danni[kRight].entry(n - 1) + "\"";
        if (leadingInt16(content().Otgowor[kExplanationFlags].entry(n)) > 0) {
            for (int i = 0; i < content().Otgowor[n].count(); ++i) {
                expected += "\r\n" + content().Otgowor[n].entry(i);
            }
        }
        form.Obqsni_dwoika(n);
        EXPECT_EQ(form.Prowerka[kTextBox].text(), expected) << "item " << n;
    }
}

TEST(PlayedSet, EveryItemShowsItsOwnPictureOrNone) {
    testing::SetForm form;
    form.Form_Load();
    for (int n = 1; n <= content().Danni[kLeft].count(); ++n) {
        form.Smeni_kartinka(n);
        EXPECT_EQ(form.Grafika[kThumbnail].picture(),
                  testing::builtInPictures().hasPicture[n] ? n : 0)
            << "item " << n;
    }
}

}  // namespace
}  // namespace miv
