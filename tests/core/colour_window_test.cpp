#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"

namespace miv {
namespace {

constexpr ColourValue kWhite = 16777215;

// The look of one control of the main window.
struct Look {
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
    ColourWindow() {
        main.screenFonts = [this] {
            ++fontQueries;
            return fonts;
        };
        main.Form_Load();
    }
    Cwiat& open() {
        main.Cwqt_Click();
        return *main.colourWindow();
    }
    std::vector<std::string> store() const {
        std::vector<std::string> items;
        for (int i = 0; i < AppearanceStore::kItemCount; ++i) {
            items.push_back(main.Cweta.item(i));
        }
        return items;
    }
    static std::vector<int> sliders(const Cwiat& window) {
        return {window.Slider1[0].value(), window.Slider1[1].value(), window.Slider1[2].value()};
    }
    static std::vector<std::string> valueLabels(const Cwiat& window) {
        return {window.Label_ST[0].caption(), window.Label_ST[1].caption(),
                window.Label_ST[2].caption()};
    }
    // What the store must never touch: the verdict box, the buttons and the picture boxes.
    std::vector<Look> untouchedLook() const {
        std::vector<Look> looks{lookOf(main.Prowerka[1])};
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
        return {&main.Slowo[0], &main.Slowo[1], &main.Slowo[2], &main.Prowerka[0]};
    }
    std::vector<Look> mainLook() const {
        std::vector<Look> looks = untouchedLook();
        looks.push_back(lookOf(main.form));
        looks.push_back(lookOf(main.Ndapis));
        for (const Control* control : textControls()) {
            looks.push_back(lookOf(*control));
        }
        return looks;
    }

    MIV main;
    std::vector<std::string> fonts{"Arial", "Times New Roman", "DejaVu Sans"};
    int fontQueries = 0;
};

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

TEST_F(ColourWindow, OpensFromTheBuiltInStoreShowingTarget0) {
    const Cwiat& window = open();
    EXPECT_TRUE(window.form.shown());
    EXPECT_EQ(sliders(window), (std::vector<int>{128, 0, 0}));
    EXPECT_EQ(window.Option1.selectedIndex(), 0);
    EXPECT_EQ(window.Tekusht_obekt, 0);
    EXPECT_EQ(window.List_font[1].item(window.List_font[1].listIndex()), "12");
    EXPECT_EQ(window.List_font[0].items(), fonts);
    EXPECT_EQ(window.List_font[0].listIndex(), 1);

    // Only the components of target 1 disagreed with its colour value.
    std::vector<std::string> expected = kDefaults;
    expected[8] = expected[9] = expected[10] = "255";
    EXPECT_EQ(store(), expected);

    // The value labels, the code label and the window's own background wait for the first
    // option or slider event.
    EXPECT_EQ(valueLabels(window), (std::vector<std::string>{"R", "G", "B"}));
    EXPECT_EQ(window.Label_Cv[3].caption(), "Цвят");
    EXPECT_EQ(window.form.backColour(), colourValue(128, 128, 128));

    const TextBox& sample = window.Text_Cv[0];
    EXPECT_EQ(sample.font(), (FontSpec{"Times New Roman", 12, 204}));
    EXPECT_EQ(sample.backColour(), kWhite);
    EXPECT_EQ(sample.foreColour(), 8);
    EXPECT_EQ(window.picColor.backColour(), 128);
    const std::vector<std::optional<ColourValue>> swatches{
        window.Option1[0].backColour(), window.Option1[1].backColour(),
        window.Option1[2].backColour(), window.Option1[3].backColour()};
    EXPECT_EQ(swatches, (std::vector<std::optional<ColourValue>>{128, kWhite, 8, 192}));
}

TEST_F(ColourWindow, MovingTheGreenSliderComposesTarget0IntoTheStoreAndShowsIt) {
    Cwiat& window = open();
    std::vector<std::string> expected = store();
    const Look mainBefore = lookOf(main.form);

    window.Slider1[1].userMoved(255);
    expected[5] = "255";
    expected[3] = "65408";
    EXPECT_EQ(store(), expected);
    const ColourValue composed = colourValue(128, 255, 0);
    EXPECT_EQ(window.Poluchen_cwqt, composed);
    EXPECT_EQ(window.form.backColour(), composed);
    EXPECT_EQ(window.Option1[0].backColour(), composed);
    EXPECT_EQ(window.picColor.backColour(), composed);
    EXPECT_EQ(valueLabels(window), (std::vector<std::string>{"128", "255", "0"}));
    EXPECT_EQ(window.Label_Cv[3].caption(), "Цвят в 10/16-тичен код = 65408 /HFF80");
    EXPECT_EQ(lookOf(main.form), mainBefore);
}

TEST_F(ColourWindow, SelectingATargetLoadsItsComponentsAndOnlyASliderWritesThem) {
    Cwiat& window = open();
    const std::vector<std::string> before = store();

    window.Option1[2].userSelect();
    EXPECT_EQ(window.Tekusht_obekt, 2);
    EXPECT_EQ(window.Option1.selectedIndex(), 2);
    EXPECT_EQ(sliders(window), (std::vector<int>{8, 0, 0}));
    EXPECT_EQ(window.Text_Cv[0].foreColour(), 8);
    EXPECT_EQ(window.Label_Cv[3].caption(), "Цвят в 10/16-тичен код = 8 /H8");
    EXPECT_EQ(store(), before);

    // Target 2 is the sample's text colour; the window's background stays as it was.
    window.Slider1[0].userMoved(200);
    std::vector<std::string> expected = before;
    expected[11] = expected[12] = "200";
    EXPECT_EQ(store(), expected);
    EXPECT_EQ(window.Text_Cv[0].foreColour(), 200);
    EXPECT_EQ(window.Option1[2].backColour(), 200);
    EXPECT_EQ(window.picColor.backColour(), 200);
    EXPECT_EQ(window.Text_Cv[0].backColour(), kWhite);
    EXPECT_EQ(window.form.backColour(), colourValue(128, 128, 128));
}

TEST_F(ColourWindow, ChoosingASizeSetsTheSampleAndTheStore) {
    Cwiat& window = open();
    window.List_font[1].setListIndex(6);
    EXPECT_EQ(window.Text_Cv[0].font().points, 14);
    EXPECT_EQ(main.Cweta.item(2), "14");
}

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
        window.Slider1[0].userMoved(c.red);
        window.Slider1[1].userMoved(c.green);
        window.Slider1[2].userMoved(c.blue);
        EXPECT_EQ(window.Label_Cv[3].caption(), c.caption);
    }
}

TEST_F(ColourWindow, ColorWhileOpenBringsItForwardWithoutReloading) {
    EXPECT_EQ(fontQueries, 0);
    Cwiat& window = open();
    window.Option1[1].userSelect();
    int shown = 0;
    window.form.setObserver(
        [&](const Change& change) { shown += change.kind == Change::Kind::Shown; });
    main.Cwqt_Click();
    EXPECT_EQ(main.colourWindow(), &window);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window.Tekusht_obekt, 1);
    EXPECT_EQ(fontQueries, 1);
}

TEST_F(ColourWindow, ClosingDiscardsTheWindowAndReopeningStartsAgainAtTarget0) {
    Cwiat& first = open();
    first.Option1[2].userSelect();
    first.mnu_Otkaz_Click();
    EXPECT_EQ(main.colourWindow(), nullptr);

    Cwiat& window = open();
    EXPECT_EQ(fontQueries, 2);
    EXPECT_EQ(window.Tekusht_obekt, 0);
    EXPECT_EQ(window.Option1.selectedIndex(), 0);
    EXPECT_EQ(sliders(window), (std::vector<int>{128, 0, 0}));
    std::vector<std::string> expected = store();
    window.Slider1[2].userMoved(64);
    expected[6] = "64";
    expected[3] = std::to_string(128 + 65536 * 64);
    EXPECT_EQ(store(), expected);
}

TEST_F(ColourWindow, CancelOrTheFrameLeaveTheMainWindowAndKeepTheChangesInTheStore) {
    const std::vector<void (*)(Cwiat&)> closes{[](Cwiat& w) { w.mnu_Otkaz.click(); },
                                               [](Cwiat& w) { w.form.closeFromFrame(); }};
    for (const auto close : closes) {
        const std::vector<Look> before = mainLook();
        Cwiat& window = open();
        window.Slider1[1].userMoved(255);
        close(window);
        EXPECT_EQ(main.colourWindow(), nullptr);
        EXPECT_EQ(mainLook(), before);

        Cwiat& again = open();
        EXPECT_EQ(sliders(again), (std::vector<int>{128, 255, 0}));
        again.mnu_Otkaz.click();
    }
    open().mnu_zapis.click();
    EXPECT_EQ(main.form.backColour(), colourValue(128, 255, 0));
}

TEST_F(ColourWindow, SaveStraightAwayGivesTheMainWindowTheDefaultLook) {
    EXPECT_EQ(main.form.backColour(), colourValue(0, 128, 0));  // its own look until a save
    const std::vector<Look> untouched = untouchedLook();
    const FontSpec countFont = main.Ndapis.font();
    open();
    const std::vector<std::string> stored = store();
    main.colourWindow()->mnu_zapis_Click();
    EXPECT_EQ(main.colourWindow(), nullptr);
    EXPECT_EQ(store(), stored);

    EXPECT_EQ(main.form.backColour(), 128);
    const FontSpec defaultFont{"Times New Roman", 12, 204};
    for (const Control* control : textControls()) {
        EXPECT_EQ(lookOf(*control), (Look{kWhite, 8, defaultFont}));
    }
    EXPECT_EQ(lookOf(main.Ndapis), (Look{kWhite, 8, countFont}));
    EXPECT_EQ(untouchedLook(), untouched);
}

TEST_F(ColourWindow, SaveGivesTheStoredFontToTheListsAndTextBoxButNotToTheCountLabel) {
    main.Cweta.replaceItem(1, "DejaVu Sans");
    const FontSpec countFont = main.Ndapis.font();
    Cwiat& window = open();
    EXPECT_EQ(window.Text_Cv[0].font().name, "DejaVu Sans");
    window.List_font[1].setListIndex(6);  // "14"
    window.mnu_zapis_Click();
    const FontSpec chosen{"DejaVu Sans", 14, 204};
    EXPECT_EQ(main.Slowo[0].font(), chosen);
    EXPECT_EQ(main.Slowo[2].font(), chosen);
    EXPECT_EQ(main.Prowerka[0].font(), chosen);
    EXPECT_EQ(main.Ndapis.font(), countFont);
}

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
        MIV main;
        main.screenFonts = [&] { return c.installed; };
        main.Cweta.replaceItem(1, c.stored);
        main.Cwqt_Click();
        const Cwiat& window = *main.colourWindow();
        EXPECT_EQ(window.List_font[0].listIndex(), c.selected) << c.stored;
        EXPECT_EQ(window.Text_Cv[0].font().name, c.sampleFont);
        EXPECT_EQ(main.Cweta.item(1), c.stored);
    }
}

}  // namespace
}  // namespace miv
