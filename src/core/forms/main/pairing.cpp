// The learner's work during the test: the button dispatcher, forming and taking back pairs, and
// the handlers that mirror a visible list's selection into its hidden number list and back.
#include "forms/main/miv.h"

namespace miv {

void MIV::Uprawl_Click(int Index) {
    Razreshi_ocenka();
    switch (Index) {
        case 0:
            Dobawi_dwoika();
            break;
        case 1:
            Wyrni_dwoika();
            break;
        case 2:
            if (Slowo[2].count() == 0) {
                return;
            }
            Oceni_test();
            Uprawl[3].setEnabled(true);
            Uprawl[2].setEnabled(false);
            break;
        case 3:
            if (Uprawl[0].enabled()) {  // the test is still running: explain once
                if (Slowo[0].listIndex() == -1 || Slowo[1].listIndex() == -1) {
                    return;
                }
                if (Obqsni_izbor()) {
                    Uprawl[3].setEnabled(false);
                }
            } else {  // graded: explain the selected chosen pair
                if (Slowo[2].listIndex() == -1) {
                    return;
                }
                Obqsni_otgowor();
                Uprawl[2].setEnabled(false);
            }
            break;
        default:
            break;
    }
}

void MIV::Dobawi_dwoika() {
    const int l = Slowo[0].listIndex();
    const int r = Slowo[1].listIndex();
    if (l == -1 || r == -1) {
        return;
    }
    Slowo[2].addItem(Slowo[0].item(l) + " " + Slowo[1].item(r));
    dum_N[2].addItem(dum_N[0].item(l));
    dum_N[3].addItem(dum_N[1].item(r));
    Slowo[0].removeItem(l);
    Slowo[1].removeItem(r);
    dum_N[0].removeItem(l);
    dum_N[1].removeItem(r);
    Ostawashti();
}

// Each number stands twice in a numbering table, so the search adds the item's own text at its
// sorted place and an empty placeholder (read past the end of the content list), which sorts
// first. Renumbering gives the placeholder a number too; both placeholders then leave again.
void MIV::Wyrni_dwoika() {
    const int a = Slowo[2].listIndex();
    if (a == -1) {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const ItemList& table = dum_N[4 + side];
        const std::string number = dum_N[2 + side].item(a);
        const int16 bound = table.count();
        for (int i = 0; i < bound; ++i) {
            if (table.item(i) == number) {
                Slowo[side].addItem(content_.Danni[side].entry(i));
            }
        }
    }
    dum_N[2].removeItem(a);
    dum_N[3].removeItem(a);

    const int v = Slowo[2].listIndex();
    Slowo[2].removeItem(v);
    if (v < Slowo[2].count()) {
        Slowo[2].setListIndex(v);
    }
    Nomerirai();
    Slowo[0].removeItem(0);
    Slowo[1].removeItem(0);
    dum_N[0].removeItem(0);
    dum_N[1].removeItem(0);
    Ostawashti();
    if (Slowo[2].listIndex() == -1 && Slowo[2].count() > 0) {
        Slowo[2].setListIndex(Slowo[2].count() - 1);
    }
}

void MIV::Slowo_Click(int Index) {
    switch (Index) {
        case 0:
            dum_N[0].setListIndex(Slowo[0].listIndex());
            Tekusht_nomer = leadingInt16(dum_N[0].item(dum_N[0].listIndex()));
            Smeni_kartinka(Tekusht_nomer);
            break;
        case 1:
            dum_N[1].setListIndex(Slowo[1].listIndex());
            break;
        case 2:
            reviewSelectedPair();
            break;
        default:
            break;
    }
}

void MIV::dum_N_Click(int Index) {
    if (Index == 0 || Index == 1) {
        Slowo[Index].setListIndex(dum_N[Index].listIndex());
    }
}

}  // namespace miv
