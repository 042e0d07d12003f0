// The hidden lists beside the visible ones:
//   dum_N(0), dum_N(1)  item number of each entry of Slowo(0), Slowo(1)
//   dum_N(2), dum_N(3)  left and right item number of each chosen pair in Slowo(2)
//   dum_N(4), dum_N(5)  numbering tables: "1".."n" and then "1".."n" once more, so that a
//                       position just past the content list (the empty placeholder a take-back
//                       adds) reads "1"
//   dum_N(6)            not used
//   Nastroiki           one entry: the number of correct combinations
#include <algorithm>

#include "forms/main/miv.h"

namespace miv {

namespace {

void fillNumberingTable(ItemList& table, int count) {
    table.clear();
    for (int run = 0; run < 2; ++run) {
        for (int i = 1; i <= count; ++i) {
            table.addItem(decimalText(i));
        }
    }
}

// Rebuilds the numbers beside a visible list. A text is numbered by its first equal content
// position; a text found nowhere (the empty placeholder) stops at the first position past the
// end of the content list and takes that position's number.
void numberEntries(const ItemList& visible, const ContentList& content, const ItemList& table,
                   ItemList& numbers) {
    numbers.clear();
    const int16 count = visible.count();
    for (int i = 0; i < count; ++i) {
        int j = 0;
        while (j < content.count() && content.entry(j) != visible.item(i)) {
            ++j;
        }
        numbers.addItem(table.item(j));
    }
}

}  // namespace

void MIV::Zaredi_nomera() {
    fillNumberingTable(dum_N[kLeftNumbering], content_.Danni[kLeft].count());
    fillNumberingTable(dum_N[kRightNumbering], content_.Danni[kRight].count());
}

void MIV::Zaredi_spisyci() {
    for (int side = kLeft; side <= kRight; ++side) {
        const ContentList& items = content_.Danni[side];
        for (int i = 0; i < items.count(); ++i) {
            Slowo[side].addItem(items.entry(i));
        }
    }
}

void MIV::Nomerirai() {
    numberEntries(Slowo[kLeft], content_.Danni[kLeft], dum_N[kLeftNumbering], dum_N[kLeft]);
    numberEntries(Slowo[kRight], content_.Danni[kRight], dum_N[kRightNumbering], dum_N[kRight]);
}

void MIV::Ostawashti() {
    const int16 remaining = std::min(Slowo[kLeft].count(), Slowo[kRight].count());
    Ndapis.setCaption("Остават: " + decimalText(remaining));
}

void MIV::Razreshi_ocenka() {
    const int pairs = Slowo[kPairs].count();
    const int rightLeft = Slowo[kRight].count();
    Uprawl[kOceni].setEnabled(pairs >= layout::kGradingFactor * rightLeft);
}

}  // namespace miv
