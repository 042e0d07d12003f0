// Applying the appearance store to the main window: the colour window's "Запис".
#include "forms/main/miv.h"
#include "shared/numbers.h"

namespace miv {

// Sets the main window's background, then the background, the text colour, the font name and the
// font size of its lists and its text box, in this order; the count label Ndapis takes the two
// colours but keeps its font. The verdict box, the buttons and the picture boxes keep their look,
// and so does everything when the store holds what is shown already.
void MIV::applyAppearance() {
    using Store = AppearanceStore;
    const ColourValue formBack = Cweta.number(Store::colourPosition(Store::kFormBack));
    const ColourValue textBack = Cweta.number(Store::colourPosition(Store::kTextBack));
    const ColourValue textInk = Cweta.number(Store::colourPosition(Store::kTextInk));
    const std::string& fontName = Cweta.item(Store::kFontName);
    const double fontSize = leadingNumber(Cweta.item(Store::kFontSize));

    form.setBackColour(formBack);
    for (ItemList& list : Slowo) {
        list.setBackColour(textBack);
    }
    Prowerka[kTextBox].setBackColour(textBack);
    Ndapis.setBackColour(textBack);
    for (ItemList& list : Slowo) {
        list.setForeColour(textInk);
    }
    Ndapis.setForeColour(textInk);
    Prowerka[kTextBox].setForeColour(textInk);
    for (ItemList& list : Slowo) {
        list.setFontName(fontName);
    }
    Prowerka[kTextBox].setFontName(fontName);
    for (ItemList& list : Slowo) {
        list.setFontSize(fontSize);
    }
    Prowerka[kTextBox].setFontSize(fontSize);
}

}  // namespace miv
