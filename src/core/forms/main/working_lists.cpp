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
    describeGradingWait();  // before the count, whose announcement carries it
    const int16 remaining = std::min(Slowo[kLeft].count(), Slowo[kRight].count());
    Ndapis.setCaption("Остават: " + decimalText(remaining));
}

void MIV::Razreshi_ocenka() {
    const int pairs = Slowo[kPairs].count();
    const int rightLeft = Slowo[kRight].count();
    Uprawl[kOceni].setEnabled(pairs >= layout::kGradingFactor * rightLeft);
}

// "Оцени" cannot take the focus while it is off, so a learner who cannot see it greyed is told
// by the count label why grading must wait, as Razreshi_ocenka decides it: at a button's press,
// on the lists as they stand before it. Each pair adds a pair and takes a right entry away, so
// the pairs still wanted are the shortfall over the factor plus one, rounded up. Nothing is
// said once "Оцени" is on or the test is graded.
void MIV::describeGradingWait() {
    std::string text;
    if (!Uprawl[kOceni].enabled() && Uprawl[kIzbrah].enabled()) {
        const int factor = layout::kGradingFactor;
        const int shortfall = factor * Slowo[kRight].count() - Slowo[kPairs].count();
        if (shortfall <= 0) {
            text = "„Оцени“ ще стане достъпен при следващото натискане на бутон.";
        } else {
            const int wanted = (shortfall + factor) / (factor + 1);
            text = "„Оцени“ ще стане достъпен, когато избраните двойки станат поне " +
                   decimalText(factor) +
                   " пъти повече от елементите, останали в десния списък: още " +
                   decimalText(wanted) + (wanted == 1 ? " двойка" : " двойки") +
                   ", после натискане на бутон.";
        }
    }
    Ndapis.setDescription(text);
}

}  // namespace miv
