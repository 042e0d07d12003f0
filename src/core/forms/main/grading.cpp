// Grading and the review of a chosen pair.
#include <algorithm>

#include "forms/main/miv.h"

namespace miv {

namespace {

constexpr ColourValue kCorrectColour = 65280;  // pure green
constexpr ColourValue kWrongColour = 255;      // pure red

}  // namespace

// A chosen pair is correct when its two item numbers are equal and within the correct
// combinations 1..k (on a longer side the items past k belong with nothing). The count goes on
// from Werni, so an explanation given during the test costs one correct combination; the per
// cent shown never falls below 0.
void MIV::Oceni_test() {
    const int16 last = Slowo[2].count() - 1;
    const double k = leadingNumber(Nastroiki.item(0));
    for (int i = 0; i <= last; ++i) {
        const int16 left = leadingInt16(dum_N[2].item(i));
        const int16 right = leadingInt16(dum_N[3].item(i));
        if (left == right && left >= 1 && left <= k) {
            ++Werni;
        }
    }
    const double share = k > 0 ? std::max(0.0, Werni * 100.0 / k) : 0.0;
    const int16 percent = toInt16(share);

    Uprawl[0].setEnabled(false);
    Uprawl[1].setEnabled(false);
    Ndapis.setCaption("Верни: " + decimalText(percent) + "%");
    if (Slowo[2].count() >= 1) {
        Slowo[2].setListIndex(0);
    }
    Slowo_Click(2);
    Prowerka[1].setVisible(true);
}

// The selected chosen pair becomes the current item; its verdict goes into the verdict box (seen
// only once grading has shown it) and the text box is emptied for the next explanation.
void MIV::reviewSelectedPair() {
    const int p = Slowo[2].listIndex();
    if (p == -1) {
        return;
    }
    Prowerka[0].setText("");
    dum_N[2].setListIndex(p);
    Tekusht_nomer = leadingInt16(dum_N[2].item(p));
    Smeni_kartinka(Tekusht_nomer);
    if (dum_N[2].item(p) == dum_N[3].item(p)) {
        Prowerka[1].setBackColour(kCorrectColour);
        Prowerka[1].setText("ДА");
    } else {
        Prowerka[1].setBackColour(kWrongColour);
        Prowerka[1].setText("НЕ");
    }
}

}  // namespace miv
