// The learner's work during the test: the button dispatcher, forming and taking back pairs, and
// the handlers that mirror a visible list's selection into its hidden number list and back.
#include "forms/main/miv.h"

namespace miv {

void MIV::Uprawl_Click(int Index) {
    Razreshi_ocenka();
    switch (Index) {
        case kIzbrah:
            Dobawi_dwoika();
            break;
        case kWyrni:
            Wyrni_dwoika();
            break;
        case kOceni:
            if (Slowo[kPairs].count() == 0) {
                return;
            }
            Oceni_test();
            Uprawl[kObqsni].setEnabled(true);
            Uprawl[kOceni].setEnabled(false);
            break;
        case kObqsni:
            if (Uprawl[kIzbrah].enabled()) {  // the test is still running: explain once
                if (Slowo[kLeft].listIndex() == -1 || Slowo[kRight].listIndex() == -1) {
                    return;
                }
                if (Obqsni_izbor()) {
                    Uprawl[kObqsni].setEnabled(false);
                }
            } else {  // graded: explain the selected chosen pair
                if (Slowo[kPairs].listIndex() == -1) {
                    return;
                }
                Obqsni_otgowor();
                Uprawl[kOceni].setEnabled(false);
            }
            break;
        default:
            break;
    }
}

void MIV::Dobawi_dwoika() {
    const int l = Slowo[kLeft].listIndex();
    const int r = Slowo[kRight].listIndex();
    if (l == -1 || r == -1) {
        return;
    }
    Slowo[kPairs].addItem(Slowo[kLeft].item(l) + " " + Slowo[kRight].item(r));
    dum_N[kPairLeftNumbers].addItem(dum_N[kLeft].item(l));
    dum_N[kPairRightNumbers].addItem(dum_N[kRight].item(r));
    Slowo[kLeft].removeItem(l);
    Slowo[kRight].removeItem(r);
    dum_N[kLeft].removeItem(l);
    dum_N[kRight].removeItem(r);
    Ostawashti();
}

// Each number stands twice in a numbering table, so the search adds the item's own text at its
// sorted place and an empty placeholder (read past the end of the content list), which sorts
// first. Renumbering gives the placeholder a number too; both placeholders then leave again.
void MIV::Wyrni_dwoika() {
    const int a = Slowo[kPairs].listIndex();
    if (a == -1) {
        return;
    }
    for (int side = kLeft; side <= kRight; ++side) {
        const ItemList& table = dum_N[kLeftNumbering + side];
        const std::string number = dum_N[kPairLeftNumbers + side].item(a);
        const int16 bound = table.count();
        for (int i = 0; i < bound; ++i) {
            if (table.item(i) == number) {
                Slowo[side].addItem(content_.Danni[side].entry(i));
            }
        }
    }
    dum_N[kPairLeftNumbers].removeItem(a);
    dum_N[kPairRightNumbers].removeItem(a);

    const int v = Slowo[kPairs].listIndex();
    Slowo[kPairs].removeItem(v);
    if (v < Slowo[kPairs].count()) {
        Slowo[kPairs].setListIndex(v);
    }
    Nomerirai();
    Slowo[kLeft].removeItem(0);
    Slowo[kRight].removeItem(0);
    dum_N[kLeft].removeItem(0);
    dum_N[kRight].removeItem(0);
    Ostawashti();
    if (Slowo[kPairs].listIndex() == -1 && Slowo[kPairs].count() > 0) {
        Slowo[kPairs].setListIndex(Slowo[kPairs].count() - 1);
    }
}

void MIV::Slowo_Click(int Index) {
    switch (Index) {
        case kLeft:
            dum_N[kLeft].setListIndex(Slowo[kLeft].listIndex());
            Tekusht_nomer = leadingInt16(dum_N[kLeft].item(dum_N[kLeft].listIndex()));
            Smeni_kartinka(Tekusht_nomer);
            break;
        case kRight:
            dum_N[kRight].setListIndex(Slowo[kRight].listIndex());
            break;
        case kPairs:
            reviewSelectedPair();
            break;
        default:
            break;
    }
}

void MIV::dum_N_Click(int Index) {
    if (Index == kLeft || Index == kRight) {
        Slowo[Index].setListIndex(dum_N[Index].listIndex());
    }
}

}  // namespace miv
