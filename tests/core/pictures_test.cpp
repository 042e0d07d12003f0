/*
 * Tests how the main form's thumbnail and the picture window follow the current item. A picture
 * window built from the built-in set carries a flag list: a heading line, then one flag per item
 * number 1..30. The thumbnail tests load a SetForm, click the thumbnail, then change selections to
 * see whether the window closes and the thumbnail follows. The other-content tests build their own
 * content or picture set, showing that a zero flag leaves the thumbnail empty and that the window
 * caption takes the set's site address.
 */
#include <gtest/gtest.h>

#include "built_in_set.h"
#include "content_fixture.h"
#include "form_driver.h"
#include "forms/main/miv.h"

namespace miv {
namespace {

using testing::selectText;

// Items 1..28 are flagged "1" and carry their own picture number; 29 and 30 are flagged "0" with
// picture 0. All 30 boxes share one geometry and stay hidden, and only the display box is visible.
TEST(PictureSet, FlagsAndBoxesOfThePictureWindow) {
    MIV_Graphika pictures(testing::builtInPictures());
    const ItemList& flags = pictures.Spis_graf[kPictureFlags];
    // 31 lines: the heading at index 0 plus one flag for each item number from 1 to 30.
    ASSERT_EQ(flags.count(), 31);
    EXPECT_EQ(flags.item(0), "Utochnenie dali ima grafika - 30 br");
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(flags.item(k), k <= 28 ? "1" : "0") << k;
        EXPECT_EQ(pictures.Graphika[k].picture(), k <= 28 ? k : 0) << k;
        EXPECT_EQ(pictures.Graphika[k].geometry(), (Rect{0, 0, 1695, 1815}));
        EXPECT_FALSE(pictures.Graphika[k].visible());
    }
    EXPECT_TRUE(pictures.Graphika[kDisplayBox].visible());
    EXPECT_EQ(pictures.Graphika[kDisplayBox].picture(), 0);
    EXPECT_EQ(pictures.window.caption(), testing::builtInSet().siteAddress + " - MIV picture");
    EXPECT_FALSE(pictures.window.shown());
}

class Thumbnail : public ::testing::Test {
  protected:
    Thumbnail() { form.Form_Load(); }
    testing::SetForm form;
};

TEST_F(Thumbnail, ClickOpensThePictureOfTheCurrentItemInOneWindow) {
    MIV_Graphika* window = form.pictureWindow();
    // After Form_Load the current item is 22, so the click shows picture 22; the outer window is
    // 100 wider and 250 higher than the display box (1695 + 100 = 1795, 1815 + 250 = 2065).
    form.Grafika[kThumbnail].click();
    EXPECT_TRUE(window->window.shown());
    EXPECT_EQ(window->Graphika[kDisplayBox].picture(), 22);
    EXPECT_EQ(window->Graphika[kDisplayBox].geometry(), (Rect{0, 0, 1695, 1815}));
    EXPECT_EQ(window->window.outerWidth(), 1795);
    EXPECT_EQ(window->window.outerHeight(), 2065);

    // A second click reuses the same window object and leaves it shown.
    form.Grafika[kThumbnail].click();
    EXPECT_EQ(form.pictureWindow(), window);
    EXPECT_TRUE(window->window.shown());

    // Changing the left selection hides the window and moves the thumbnail to the new item's
    // picture, 23; the next click shows 23 in the same window.
    selectText(form, kLeft, "Божур");
    EXPECT_FALSE(window->window.shown());
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 23);
    form.Grafika[kThumbnail].click();
    EXPECT_EQ(window->Graphika[kDisplayBox].picture(), 23);
}

TEST_F(Thumbnail, RightSelectionsAndPairingLeaveItAlone) {
    // Right-list selections and the pairing button change neither the open window nor the
    // thumbnail, which stays at 22.
    form.Grafika[kThumbnail].click();
    selectText(form, kRight, "Aloe");
    form.Uprawl[kIzbrah].click();
    EXPECT_TRUE(form.pictureWindow()->window.shown());
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 22);
}

TEST_F(Thumbnail, ItemNumbersWithoutAPictureShowNothing) {
    // None of these numbers has a picture: Smeni_kartinka clears the thumbnail and hides the
    // window, and a click with Tekusht_nomer set to the number opens nothing.
    for (int n : {0, -1, 29, 30, 31, 1000}) {
        form.Grafika[kThumbnail].click();
        form.Smeni_kartinka(static_cast<int16>(n));
        EXPECT_EQ(form.Grafika[kThumbnail].picture(), 0) << n;
        EXPECT_FALSE(form.pictureWindow()->window.shown()) << n;
        form.Tekusht_nomer = static_cast<int16>(n);
        form.Grafika[kThumbnail].click();  // a flag that is not above 0 opens nothing
        EXPECT_FALSE(form.pictureWindow()->window.shown()) << n;
    }
}

TEST(ThumbnailOtherContent, AnItemWhoseFlagIsZeroLeavesTheThumbnailEmpty) {
    // With 30 left items, item 29 is flagged "0", so its thumbnail is empty and a click leaves the
    // window hidden, while item 28 still opens.
    const MIV_danni content = testing::makeContent(30, 30);
    testing::SetForm form(content);
    form.Form_Load();
    selectText(form, kLeft, "Л29");
    EXPECT_EQ(form.Tekusht_nomer, 29);
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 0);
    form.Grafika[kThumbnail].click();
    EXPECT_FALSE(form.pictureWindow()->window.shown());
    selectText(form, kLeft, "Л28");
    form.Grafika[kThumbnail].click();
    EXPECT_TRUE(form.pictureWindow()->window.shown());
    EXPECT_EQ(form.pictureWindow()->Graphika[kDisplayBox].picture(), 28);
}

// A test opened at run time brings its own picture set: its site address in the caption, and
// pictures only for the item numbers it names.
TEST(ThumbnailOtherContent, APictureSetOfItsOwnGivesTheFlagsAndTheCaption) {
    // Only item 2 gets a picture, so every other flag from 1 to 30 reads "0".
    PictureSet pictures{"uchilishte.example", {}};
    pictures.hasPicture[2] = true;
    MIV form(testing::makeContent(3, 3), pictures);
    form.Form_Load();
    MIV_Graphika* window = form.pictureWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->window.caption(), "uchilishte.example - MIV picture");
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(window->Spis_graf[kPictureFlags].item(k), k == 2 ? "1" : "0") << k;
    }
    selectText(form, kLeft, "Л1");
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 0);
    selectText(form, kLeft, "Л2");
    EXPECT_EQ(form.Grafika[kThumbnail].picture(), 2);
    form.Grafika[kThumbnail].click();
    EXPECT_TRUE(window->window.shown());
    EXPECT_EQ(window->Graphika[kDisplayBox].picture(), 2);
}

}  // namespace
}  // namespace miv
