#include "forms/main/miv.h"

#include "forms/colour/cwiat.h"

#include <algorithm>
#include <string>

namespace miv {

MIV::MIV() : MIV(nullptr, nullptr) {}

MIV::MIV(MIV_danni content) : MIV(std::make_unique<const MIV_danni>(std::move(content)), nullptr) {}

MIV::MIV(MIV_danni content, PictureSet pictures)
    : MIV(std::make_unique<const MIV_danni>(std::move(content)),
          std::make_unique<const PictureSet>(std::move(pictures))) {}

MIV::MIV(std::unique_ptr<const MIV_danni> ownContent, std::unique_ptr<const PictureSet> ownPictures)
    : ownContent_(std::move(ownContent)),
      content_(ownContent_ ? *ownContent_ : MIV_danni::builtIn()),
      ownPictures_(std::move(ownPictures)),
      pictures_(ownPictures_ ? *ownPictures_ : PictureSet::builtIn()) {
    designControls();
    bindHandlers();
}

MIV::~MIV() = default;

void MIV::designControls() {
    form.setCaption(std::string(29, ' '));
    form.setClientSize(11865, 7005);
    form.setBackColour(colourValue(0, 128, 0));

    const std::string choose = "Посочете елемента в релацията";
    Slowo[0].setGeometry({240, 480, 6105, 2055});
    Slowo[0].setTooltip(choose);
    Slowo[1].setGeometry({6360, 480, 3375, 2055});
    Slowo[1].setTooltip(choose);
    Slowo[2].setGeometry({840, 2640, 9375, 1485});
    Slowo[2].setTooltip("Набор от вече въведени отговори");

    struct ButtonDesign {
        Rect rect;
        const char* caption;
        const char* tooltip;
        ColourValue back;
    };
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
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uprawl[i].setGeometry(buttons[i].rect);
        Uprawl[i].setCaption(buttons[i].caption);
        Uprawl[i].setTooltip(buttons[i].tooltip);
        Uprawl[i].setBackColour(buttons[i].back);
    }
    Uprawl[2].setEnabled(false);

    Ndapis.setGeometry({4440, 0, 1455, 375});
    Ndapis.setCaption("Оставащи:");
    Ndapis.setTooltip("Извежда резултатите в края на теста");
    Ndapis.setBackColour(colourValue(255, 192, 128));

    Prowerka[0].setGeometry({1800, 4680, 9135, 2055});
    Prowerka[0].setBackColour(colourValue(224, 224, 224));
    Prowerka[0].verticalScrollBar = true;
    Prowerka[0].readOnly = true;
    Prowerka[1].setGeometry({10440, 3120, 495, 495});
    Prowerka[1].setTooltip("зелено - Вярно; червено - Грешно");
    Prowerka[1].setBackColour(colourValue(0, 255, 0));
    Prowerka[1].setVisible(false);
    Prowerka[1].readOnly = true;

    Grafika[0].setGeometry({120, 4680, 1575, 1335});
    Grafika[1].setGeometry({120, 5760, 1575, 1335});
    Grafika[1].setVisible(false);

    for (ItemList& list : dum_N) {
        list.setVisible(false);
    }
    Nastroiki.setVisible(false);
    Nastroiki.addItem("Zapiswam po-malkiq broj");
}

void MIV::bindHandlers() {
    for (int i = 0; i < 3; ++i) {
        Slowo[i].setClickHandler([this, i] { Slowo_Click(i); });
    }
    for (int i = 0; i < 7; ++i) {
        dum_N[i].setClickHandler([this, i] { dum_N_Click(i); });
    }
    for (int i = 0; i < 4; ++i) {
        Uprawl[i].setClickHandler([this, i] { Uprawl_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        Grafika[i].setClickHandler([this, i] { Grafika_Click(i); });
    }
    Izhod.setClickHandler([this] { Izhod_Click(); });
    Cwqt.setClickHandler([this] { Cwqt_Click(); });
}

void MIV::Form_Load() {
    Werni = 0;
    const ContentList& layout = content_.Danni[3];
    form.setCaption(layout.entry(0));
    form.setOuterWidth(leadingInt16(layout.entry(1)));
    Slowo[0].setLeft(leadingInt16(layout.entry(2)));
    Slowo[0].setWidth(leadingInt16(layout.entry(3)));
    Slowo[1].setLeft(leadingInt16(layout.entry(4)));
    Slowo[1].setWidth(leadingInt16(layout.entry(5)));
    Prowerka[0].setText(content_.Ukazanie);

    const int16 correctCombinations =
        std::min(content_.Danni[0].count(), content_.Danni[1].count());
    Nastroiki.setItem(0, decimalText(correctCombinations));

    Zaredi_nomera();
    Zaredi_spisyci();
    Nomerirai();
    Slowo[0].setListIndex(0);
    Slowo[1].setListIndex(0);
    Razreshi_ocenka();
}

void MIV::Izhod_Click() {
    host_->endProgram();
}

}  // namespace miv
