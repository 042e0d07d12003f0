/*
 * Drives the colour window (Cwiat) through the main form (SetForm), where Cwqt_Click opens the
 * window or brings it forward. The form's Cweta list is the appearance store, which both windows
 * read and write item by item as text. Selecting an option button loads that target's components
 * into the three sliders. Moving a slider composes red + 256 × green + 65536 × blue, writes the
 * component and the colour into the store, and shows the result on the sample, swatch and picture
 * box. Saving gives the store's look to the main window, while cancel or the frame close discard
 * the window but keep the store's changes. RecordingHost supplies the installed fonts and counts
 * the font queries.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "built_in_set.h"
#include "forms/colour/appearance_store.h"
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "recording_host.h"

namespace miv {
namespace {

// White is 255 + 255 × 256 + 255 × 65536, since red takes the lowest byte, as colourValue(128,
// 255, 0) = 65408 shows.
constexpr ColourValue kWhite = 16777215;

// The look of one control of the main window.
struct Look {
    // Colours are optional, so comparing two looks also tells a control with no colour set apart
    // from one with a colour.
    std::optional<ColourValue> back;
    std::optional<ColourValue> fore;
    FontSpec font;
    bool operator==(const Look& other) const {
        return back == other.back && fore == other.fore && font == other.font;
    }
};

Look lookOf(const Control& control) {
    return {control.backColour(), control.foreColour(), control.font()};
}

class ColourWindow : public ::testing::Test {
  protected:
    // The fonts are set before any window opens, because the colour window's font-name list shows
    // exactly host.fonts.
    ColourWindow() {
        host.fonts = {"Arial", "Times New Roman", "DejaVu Sans"};
        main.setHost(&host);
        main.Form_Load();
    }
    // Closing discards the window and sets colourWindow() to nullptr, so the tests take a fresh
    // reference after each reopen.
    Cwiat& open() {
        main.Cwqt_Click();
        return *main.colourWindow();
    }
    // Reading all kItemCount items lets a test compare the whole store at once, so a write to the
    // wrong item also fails.
    std::vector<std::string> store() const {
        std::vector<std::string> items;
        for (int i = 0; i < AppearanceStore::kItemCount; ++i) {
            items.push_back(main.Cweta.item(i));
        }
        return items;
    }
    static std::vector<int> sliders(const Cwiat& window) {
        return {window.Slider1[kRed].value(), window.Slider1[kGreen].value(),
                window.Slider1[kBlue].value()};
    }
    static std::vector<std::string> valueLabels(const Cwiat& window) {
        return {window.Label_ST[kRed].caption(), window.Label_ST[kGreen].caption(),
                window.Label_ST[kBlue].caption()};
    }
    // What the store must never touch: the verdict box, the buttons and the picture boxes.
    std::vector<Look> untouchedLook() const {
        // The order is fixed (the verdict box, then Uprawl, then Grafika), so two snapshots
        // compare element by element.
        std::vector<Look> looks{lookOf(main.Prowerka[kVerdictBox])};
        for (const Control& control : main.Uprawl) {
            looks.push_back(lookOf(control));
        }
        for (const Control& control : main.Grafika) {
            looks.push_back(lookOf(control));
        }
        return looks;
    }
    // The lists and the text box: what takes the store's colours and font.
    std::vector<const Control*> textControls() const {
        return {&main.Slowo[kLeft], &main.Slowo[kRight], &main.Slowo[kPairs],
                &main.Prowerka[kTextBox]};
    }
    // Adds the form, the count label Ndapis and the text controls to the untouched controls,
    // giving the whole main window's look.
    std::vector<Look> mainLook() const {
        std::vector<Look> looks = untouchedLook();
        looks.push_back(lookOf(main.form));
        looks.push_back(lookOf(main.Ndapis));
        for (const Control* control : textControls()) {
            looks.push_back(lookOf(*control));
        }
        return looks;
    }

    testing::RecordingHost host;  // outlives the form that points at it
    testing::SetForm main;
};

// The built-in store item by item; on opening, only target 1's three component items change from
// these values.
const std::vector<std::string> kDefaults{"всичко това е за управление на цветове",
                                         "Times New Roman",
                                         "12",
                                         "128",
                                         "128",
                                         "0",
                                         "0",
                                         "16777215",
                                         "0",
                                         "128",
                                         "0",
                                         "8",
                                         "8",
                                         "0",
                                         "0",
                                         "192",
                                         "192",
                                         "0",
                                         "0"};

// The sliders show target 0's components 128, 0, 0, and the font-name list selects index 1 because
// "Times New Roman" is host.fonts[1].
TEST_F(ColourWindow, OpensFromTheBuiltInStoreShowingTarget0) {
    const Cwiat& window = open();
    EXPECT_TRUE(window.form.shown());
    EXPECT_EQ(sliders(window), (std::vector<int>{128, 0, 0}));
    EXPECT_EQ(window.Option1.selectedIndex(), AppearanceStore::kFormBack);
    EXPECT_EQ(window.Tekusht_obekt, AppearanceStore::kFormBack);
    EXPECT_EQ(window.List_font[kFontSizes].item(window.List_font[kFontSizes].listIndex()), "12");
    EXPECT_EQ(window.List_font[kFontNames].items(), host.fonts);
    EXPECT_EQ(window.List_font[kFontNames].listIndex(), 1);

    // Only the components of target 1 disagreed with its colour value.
    std::vector<std::string> expected = kDefaults;
    // Opening rewrites all three of target 1's components to "255", matching its colour value
    // 16777215.
    for (int k = kRed; k <= kBlue; ++k) {
        expected[AppearanceStore::componentPosition(AppearanceStore::kTextBack, k)] = "255";
    }
    EXPECT_EQ(store(), expected);

    // The value labels, the code label and the window's own background wait for the first
    // option or slider event.
    EXPECT_EQ(valueLabels(window), (std::vector<std::string>{"R", "G", "B"}));
    // Before any option or slider event, the captions keep their initial text and the window stays
    // grey rather than showing target 0's colour.
    EXPECT_EQ(window.Label_Cv[kCodeLabel].caption(), "Цвят");
    EXPECT_EQ(window.form.backColour(), colourValue(128, 128, 128));

    const TextBox& sample = window.Text_Cv[kSample];
    // The sample takes its font name and size from the store's items.
    EXPECT_EQ(sample.font(), (FontSpec{"Times New Roman", 12, 204}));
    EXPECT_EQ(sample.backColour(), kWhite);
    EXPECT_EQ(sample.foreColour(), 8);
    // The picture box shows the current target's colour, which for target 0 is 128.
    EXPECT_EQ(window.picColor.backColour(), 128);
    const std::vector<std::optional<ColourValue>> swatches{
        window.Option1[AppearanceStore::kFormBack].backColour(),
        window.Option1[AppearanceStore::kTextBack].backColour(),
        window.Option1[AppearanceStore::kTextInk].backColour(),
        window.Option1[AppearanceStore::kButtonBack].backColour()};
    // Each swatch shows its target's stored colour: 128, white, 8 and 192.
    EXPECT_EQ(swatches, (std::vector<std::optional<ColourValue>>{128, kWhite, 8, 192}));
}

// Green at 255 composes 128 + 255 × 256 = 65408 into target 0's colour item, alongside the green
// component item.
TEST_F(ColourWindow, MovingTheGreenSliderComposesTarget0IntoTheStoreAndShowsIt) {
    Cwiat& window = open();
    std::vector<std::string> expected = store();
    const Look mainBefore = lookOf(main.form);

    window.Slider1[kGreen].userMoved(255);
    expected[AppearanceStore::componentPosition(AppearanceStore::kFormBack, kGreen)] = "255";
    expected[AppearanceStore::colourPosition(AppearanceStore::kFormBack)] = "65408";
    EXPECT_EQ(store(), expected);
    const ColourValue composed = colourValue(128, 255, 0);
    EXPECT_EQ(window.Poluchen_cwqt, composed);
    EXPECT_EQ(window.form.backColour(), composed);
    EXPECT_EQ(window.Option1[AppearanceStore::kFormBack].backColour(), composed);
    EXPECT_EQ(window.picColor.backColour(), composed);
    EXPECT_EQ(valueLabels(window), (std::vector<std::string>{"128", "255", "0"}));
    // The caption gives 65408 in decimal and the same value, FF80, in hexadecimal.
    EXPECT_EQ(window.Label_Cv[kCodeLabel].caption(), "Цвят в 10/16-тичен код = 65408 /HFF80");
    // Moving a slider leaves the main window's look unchanged.
    EXPECT_EQ(lookOf(main.form), mainBefore);
}

// Selecting a target only reads the store into the sliders; the store changes only when a slider
// moves.
TEST_F(ColourWindow, SelectingATargetLoadsItsComponentsAndOnlyASliderWritesThem) {
    Cwiat& window = open();
    const std::vector<std::string> before = store();

    window.Option1[AppearanceStore::kTextInk].userSelect();
    EXPECT_EQ(window.Tekusht_obekt, AppearanceStore::kTextInk);
    EXPECT_EQ(window.Option1.selectedIndex(), AppearanceStore::kTextInk);
    EXPECT_EQ(sliders(window), (std::vector<int>{8, 0, 0}));
    EXPECT_EQ(window.Text_Cv[kSample].foreColour(), 8);
    EXPECT_EQ(window.Label_Cv[kCodeLabel].caption(), "Цвят в 10/16-тичен код = 8 /H8");
    EXPECT_EQ(store(), before);

    // Target 2 is the sample's text colour; the window's background stays as it was.
    window.Slider1[kRed].userMoved(200);
    std::vector<std::string> expected = before;
    // With green and blue at 0, the composed colour equals red, so both items become "200".
    expected[AppearanceStore::colourPosition(AppearanceStore::kTextInk)] =
        expected[AppearanceStore::componentPosition(AppearanceStore::kTextInk, kRed)] = "200";
    EXPECT_EQ(store(), expected);
    EXPECT_EQ(window.Text_Cv[kSample].foreColour(), 200);
    EXPECT_EQ(window.Option1[AppearanceStore::kTextInk].backColour(), 200);
    EXPECT_EQ(window.picColor.backColour(), 200);
    EXPECT_EQ(window.Text_Cv[kSample].backColour(), kWhite);
    // Only target 0 colours the window itself, so its grey background stays.
    EXPECT_EQ(window.form.backColour(), colourValue(128, 128, 128));
}

TEST_F(ColourWindow, ChoosingASizeSetsTheSampleAndTheStore) {
    Cwiat& window = open();
    // Index 6 of the size list is "14".
    window.List_font[kFontSizes].setListIndex(6);
    EXPECT_EQ(window.Text_Cv[kSample].font().points, 14);
    EXPECT_EQ(main.Cweta.item(AppearanceStore::kFontSize), "14");
}

// Each case moves red, then green, then blue, and only the caption after the last move is checked;
// for example, 1 + 2 × 256 + 3 × 65536 = 197121, which is 30201 in hexadecimal.
TEST_F(ColourWindow, CodeLabelGivesTheColourInDecimalAndHexadecimal) {
    struct Case {
        int red, green, blue;
        const char* caption;
    };
    Cwiat& window = open();
    for (const Case& c : {Case{0, 0, 0, "Цвят в 10/16-тичен код = 0 /H0"},
                          Case{128, 0, 0, "Цвят в 10/16-тичен код = 128 /H80"},
                          Case{255, 255, 255, "Цвят в 10/16-тичен код = 16777215 /HFFFFFF"},
                          Case{1, 2, 3, "Цвят в 10/16-тичен код = 197121 /H30201"}}) {
        window.Slider1[kRed].userMoved(c.red);
        window.Slider1[kGreen].userMoved(c.green);
        window.Slider1[kBlue].userMoved(c.blue);
        EXPECT_EQ(window.Label_Cv[kCodeLabel].caption(), c.caption);
    }
}

// The window stays open, so a second Cwqt_Click returns the same object, shows it once and keeps
// target 1 selected; the host's fonts are not queried again.
TEST_F(ColourWindow, ColorWhileOpenBringsItForwardWithoutReloading) {
    EXPECT_EQ(host.fontQueries, 0);
    Cwiat& window = open();
    window.Option1[AppearanceStore::kTextBack].userSelect();
    int shown = 0;
    window.form.setObserver(
        [&](const Change& change) { shown += change.kind == Change::Kind::Shown; });
    main.Cwqt_Click();
    EXPECT_EQ(main.colourWindow(), &window);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window.Tekusht_obekt, AppearanceStore::kTextBack);
    EXPECT_EQ(host.fontQueries, 1);
}

// Reopening after mnu_Otkaz_Click queries the fonts again and starts again at target 0.
TEST_F(ColourWindow, ClosingDiscardsTheWindowAndReopeningStartsAgainAtTarget0) {
    Cwiat& first = open();
    first.Option1[AppearanceStore::kTextInk].userSelect();
    first.mnu_Otkaz_Click();
    EXPECT_EQ(main.colourWindow(), nullptr);

    Cwiat& window = open();
    EXPECT_EQ(host.fontQueries, 2);
    EXPECT_EQ(window.Tekusht_obekt, AppearanceStore::kFormBack);
    EXPECT_EQ(window.Option1.selectedIndex(), AppearanceStore::kFormBack);
    EXPECT_EQ(sliders(window), (std::vector<int>{128, 0, 0}));
    std::vector<std::string> expected = store();
    window.Slider1[kBlue].userMoved(64);
    expected[AppearanceStore::componentPosition(AppearanceStore::kFormBack, kBlue)] = "64";
    // Blue at 64 composes 128 + 65536 × 64 = 4194432.
    expected[AppearanceStore::colourPosition(AppearanceStore::kFormBack)] =
        std::to_string(128 + 65536 * 64);
    EXPECT_EQ(store(), expected);
}

// Both ways of closing are tried in turn, and each pass closes its reopened window, so the next
// pass starts with no window open.
TEST_F(ColourWindow, CancelOrTheFrameLeaveTheMainWindowAndKeepTheChangesInTheStore) {
    const std::vector<void (*)(Cwiat&)> closes{[](Cwiat& w) { w.mnu_Otkaz.click(); },
                                               [](Cwiat& w) { w.form.closeFromFrame(); }};
    for (const auto close : closes) {
        const std::vector<Look> before = mainLook();
        Cwiat& window = open();
        window.Slider1[kGreen].userMoved(255);
        close(window);
        EXPECT_EQ(main.colourWindow(), nullptr);
        EXPECT_EQ(mainLook(), before);

        Cwiat& again = open();
        // The reopened sliders show the green 255 kept in the store from the closed window.
        EXPECT_EQ(sliders(again), (std::vector<int>{128, 255, 0}));
        again.mnu_Otkaz.click();
    }
    // Saving at the end gives the main form the colour kept through both closes.
    open().mnu_zapis.click();
    EXPECT_EQ(main.form.backColour(), colourValue(128, 255, 0));
}

// Until a save, the main form has its own colour (0, 128, 0).
TEST_F(ColourWindow, SaveStraightAwayGivesTheMainWindowTheDefaultLook) {
    EXPECT_EQ(main.form.backColour(), colourValue(0, 128, 0));  // its own look until a save
    const std::vector<Look> untouched = untouchedLook();
    const FontSpec countFont = main.Ndapis.font();
    open();
    const std::vector<std::string> stored = store();
    main.colourWindow()->mnu_zapis_Click();
    EXPECT_EQ(main.colourWindow(), nullptr);
    // Saving closes the window without changing the store.
    EXPECT_EQ(store(), stored);

    // The main form takes target 0's colour, and the text controls take white on 8 with the
    // default font.
    EXPECT_EQ(main.form.backColour(), 128);
    const FontSpec defaultFont{"Times New Roman", 12, 204};
    for (const Control* control : textControls()) {
        EXPECT_EQ(lookOf(*control), (Look{kWhite, 8, defaultFont}));
    }
    // The count label takes the colours but keeps its own font.
    EXPECT_EQ(lookOf(main.Ndapis), (Look{kWhite, 8, countFont}));
    EXPECT_EQ(untouchedLook(), untouched);
}

// A font name replaced in the store before opening reaches the sample, and on save it reaches the
// lists and the text box.
TEST_F(ColourWindow, SaveGivesTheStoredFontToTheListsAndTextBoxButNotToTheCountLabel) {
    main.Cweta.replaceItem(AppearanceStore::kFontName, "DejaVu Sans");
    const FontSpec countFont = main.Ndapis.font();
    Cwiat& window = open();
    EXPECT_EQ(window.Text_Cv[kSample].font().name, "DejaVu Sans");
    window.List_font[kFontSizes].setListIndex(6);  // "14"
    window.mnu_zapis_Click();
    const FontSpec chosen{"DejaVu Sans", 14, 204};
    EXPECT_EQ(main.Slowo[kLeft].font(), chosen);
    EXPECT_EQ(main.Slowo[kPairs].font(), chosen);
    EXPECT_EQ(main.Prowerka[kTextBox].font(), chosen);
    EXPECT_EQ(main.Ndapis.font(), countFont);
}

// The stored name must match an installed font exactly, including its case. With no match, the
// list selects -1 and the sample falls back to "Times New Roman". With duplicate names, the later
// match, at index 2, is selected. In every case, the store keeps the stored name.
TEST(ColourWindowFonts, TheStoredFontNameIsLookedUpExactlyAmongTheInstalledFonts) {
    struct Case {
        std::vector<std::string> installed;
        const char* stored;
        int selected;
        const char* sampleFont;
    };
    const std::vector<Case> cases{
        {{"Arial", "Liberation Serif"}, "Liberation Serif", 1, "Liberation Serif"},
        {{"Arial", "DejaVu Sans"}, "Liberation Serif", -1, "Times New Roman"},
        {{"liberation serif"}, "Liberation Serif", -1, "Times New Roman"},
        {{}, "Liberation Serif", -1, "Times New Roman"},
        {{"Liberation Serif", "Arial", "Liberation Serif"},
         "Liberation Serif",
         2,
         "Liberation Serif"},
    };
    for (const Case& c : cases) {
        // The host is declared before the form in each pass, so it outlives the form that points
        // at it.
        testing::RecordingHost host;
        host.fonts = c.installed;
        testing::SetForm main;
        main.setHost(&host);
        main.Cweta.replaceItem(AppearanceStore::kFontName, c.stored);
        main.Cwqt_Click();
        const Cwiat& window = *main.colourWindow();
        EXPECT_EQ(window.List_font[kFontNames].listIndex(), c.selected) << c.stored;
        EXPECT_EQ(window.Text_Cv[kSample].font().name, c.sampleFont);
        EXPECT_EQ(main.Cweta.item(AppearanceStore::kFontName), c.stored);
    }
}

}  // namespace
}  // namespace miv
