// Applying the appearance store to the main window: the colour window's "Запис".
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "shared/numbers.h"

namespace miv {

// Sets the main window's background, then the background, the text colour, the font name and the
// font size of its lists and its text box, in this order; the count label Ndapis takes the two
// colours but keeps its font. The verdict box, the buttons and the picture boxes keep their look,
// and so does everything when the store holds what is shown already. Then the window closes.
void Cwiat::mnu_zapis_Click() {
    const AppearanceStore& cweta = store();
    MIV& main = main_;
    const ColourValue formBack = cweta.number(3);
    const ColourValue textBack = cweta.number(7);
    const ColourValue textInk = cweta.number(11);
    const std::string& fontName = cweta.item(1);
    const double fontSize = leadingNumber(cweta.item(2));

    main.form.setBackColour(formBack);
    for (ItemList& list : main.Slowo) {
        list.setBackColour(textBack);
    }
    main.Prowerka[0].setBackColour(textBack);
    main.Ndapis.setBackColour(textBack);
    for (ItemList& list : main.Slowo) {
        list.setForeColour(textInk);
    }
    main.Ndapis.setForeColour(textInk);
    main.Prowerka[0].setForeColour(textInk);
    for (ItemList& list : main.Slowo) {
        list.setFontName(fontName);
    }
    main.Prowerka[0].setFontName(fontName);
    for (ItemList& list : main.Slowo) {
        list.setFontSize(fontSize);
    }
    main.Prowerka[0].setFontSize(fontSize);
    main.closeColourWindow(*this);
}

}  // namespace miv
