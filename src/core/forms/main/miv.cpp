/*
 * Builds the main window and starts a test. The constructor keeps the content and picture sets,
 * lays out every control and binds each control's click to its handler. Form_Load then shapes the
 * window from the content set's title and layout list and fills the working lists. Form_Load must
 * follow construction, since it overwrites the entry Nastroiki gets in designControls. Exit hands
 * the end of the program to the host.
 */
#include "forms/main/miv.h"

#include "forms/colour/cwiat.h"
#include "layout_limits.h"

#include <algorithm>
#include <string>

namespace miv {

MIV::MIV(MIV_danni content, PictureSet pictures)
    : content_(std::move(content)), pictures_(std::move(pictures)) {
    designControls();
    bindHandlers();
}

MIV::~MIV() = default;

void MIV::designControls() {
    form.setCaption(std::string(29, ' '));
    form.setClientSize(11865, 7005);
    form.setBackColour(colourValue(0, 128, 0));

    const std::string choose = "Посочете елемента в релацията";
    Slowo[kLeft].setGeometry({240, 480, 6105, 2055});
    Slowo[kLeft].setTooltip(choose);
    Slowo[kRight].setGeometry({6360, 480, 3375, 2055});
    Slowo[kRight].setTooltip(choose);
    Slowo[kPairs].setGeometry({840, 2640, 9375, 1485});
    Slowo[kPairs].setTooltip("Набор от вече въведени отговори");

    struct ButtonDesign {
        Rect rect;
        const char* caption;
        const char* tooltip;
        ColourValue back;
    };
    // In the order of Uprawl: kIzbrah, kWyrni, kOceni, kObqsni.
    const std::array<ButtonDesign, 4> buttons{{
        {{1200, 4200, 1215, 375}, "Избрах", "Натиснете бутон за избор", colourValue(255, 128, 0)},
        {{4680, 4200, 1215, 375},
         "Върни",
         "Изтрива / възстановява направения избор",
         colourValue(255, 255, 128)},
        {{8400, 4200, 1215, 375},
         "Оцени",
         "Преустановява теста и формира оценка",
         colourValue(192, 192, 255)},
        {{9720, 50, 1215, 375}, "Обясни", "Дава обяснения", colourValue(0, 192, 0)},
    }};
    // The loop walks buttons in Uprawl's order, so each design entry lands on the button its index
    // names.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uprawl[i].setGeometry(buttons[i].rect);
        Uprawl[i].setCaption(buttons[i].caption);
        Uprawl[i].setTooltip(buttons[i].tooltip);
        Uprawl[i].setBackColour(buttons[i].back);
    }
    // Grading starts off; the Razreshi_ocenka call at the end of Form_Load decides whether it
    // comes on.
    Uprawl[kOceni].setEnabled(false);

    Ndapis.setGeometry({4440, 0, 1455, 375});
    Ndapis.setCaption("Оставащи:");
    Ndapis.setTooltip("Извежда резултатите в края на теста");
    Ndapis.setBackColour(colourValue(255, 192, 128));

    Prowerka[kTextBox].setGeometry({1800, 4680, 9135, 2055});
    Prowerka[kTextBox].setBackColour(colourValue(224, 224, 224));
    Prowerka[kTextBox].verticalScrollBar = true;
    Prowerka[kTextBox].readOnly = true;
    Prowerka[kVerdictBox].setGeometry({10440, 3120, 495, 495});
    Prowerka[kVerdictBox].setTooltip("зелено - Вярно; червено - Грешно");
    Prowerka[kVerdictBox].setBackColour(colourValue(0, 255, 0));
    Prowerka[kVerdictBox].setVisible(false);
    Prowerka[kVerdictBox].readOnly = true;

    Grafika[kThumbnail].setGeometry({120, 4680, layout::kThumbnailWidth, layout::kThumbnailHeight});
    Grafika[kBlankBox].setGeometry({120, 5760, layout::kThumbnailWidth, layout::kThumbnailHeight});
    Grafika[kBlankBox].setVisible(false);

    for (ItemList& list : dum_N) {
        list.setVisible(false);
    }
    Nastroiki.setVisible(false);
    // Gives Nastroiki its one entry, the slot kCorrectCount that Form_Load overwrites with the
    // count of correct combinations.
    Nastroiki.addItem("Zapiswam po-malkiq broj");
}

void MIV::bindHandlers() {
    for (int i = 0; i < static_cast<int>(Slowo.size()); ++i) {
        Slowo[i].setClickHandler([this, i] { Slowo_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(dum_N.size()); ++i) {
        dum_N[i].setClickHandler([this, i] { dum_N_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(Uprawl.size()); ++i) {
        // The description is redone after the dispatcher has changed the lists and buttons, so it
        // matches what "Оцени" and "Избрах" now show.
        Uprawl[i].setClickHandler([this, i] {
            Uprawl_Click(i);
            describeGradingWait();
        });
    }
    for (int i = 0; i < static_cast<int>(Grafika.size()); ++i) {
        Grafika[i].setClickHandler([this, i] { Grafika_Click(i); });
    }
    Izhod.setClickHandler([this] { Izhod_Click(); });
    Cwqt.setClickHandler([this] { Cwqt_Click(); });
}

void MIV::Form_Load() {
    // Werni restarts at 0: grading adds each correct pair to it, and an explanation given during
    // the test takes one away.
    Werni = 0;
    const ContentList& layout = content_.Danni[kTitleAndLayout];
    form.setCaption(layout.entry(kTitle));
    form.setOuterWidth(leadingInt16(layout.entry(kOuterWidth)));
    Slowo[kLeft].setLeft(leadingInt16(layout.entry(kLeftListLeft)));
    Slowo[kLeft].setWidth(leadingInt16(layout.entry(kLeftListWidth)));
    Slowo[kRight].setLeft(leadingInt16(layout.entry(kRightListLeft)));
    Slowo[kRight].setWidth(leadingInt16(layout.entry(kRightListWidth)));
    Prowerka[kTextBox].setText(content_.Ukazanie);

    // Only as many items as the shorter side holds can pair correctly: 5 left and 7 right items
    // give 5.
    const int16 correctCombinations =
        std::min(content_.Danni[kLeft].count(), content_.Danni[kRight].count());
    Nastroiki.setItem(kCorrectCount, decimalText(correctCombinations));

    // The numbering tables and the filled visible lists must both exist before Nomerirai, which
    // finds each visible entry in its content list and takes that position's number from the
    // table.
    Zaredi_nomera();
    Zaredi_spisyci();
    Nomerirai();
    Slowo[kLeft].setListIndex(0);
    Slowo[kRight].setListIndex(0);
    // Runs on the freshly filled lists, so "Оцени" comes on only if kGradingFactor times the right
    // list's count is already met with no pairs; describeGradingWait then tells what it waits for.
    Razreshi_ocenka();
    describeGradingWait();
}

void MIV::Izhod_Click() {
    host_->endProgram();
}

}  // namespace miv
