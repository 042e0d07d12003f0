// "Обясни": the relation of an item and its explanation lines.
#include "forms/main/miv.h"

namespace miv {

void MIV::Obqsni_dwoika(int16 n) {
    const std::string quote = "\"";
    Prowerka[kTextBox].setText("\r\n" + quote + content_.Danni[kLeft].entry(n - 1) + quote +
                               " е във връзка с " + quote + content_.Danni[kRight].entry(n - 1) +
                               quote);
    // Only items 1 to kItemSlots have line lists; a flag elsewhere adds nothing.
    if (leadingNumber(content_.Otgowor[kExplanationFlags].entry(n)) > 0 && n >= 1 &&
        n <= layout::kItemSlots) {
        const ContentList& lines = content_.Otgowor[n];
        std::string text = Prowerka[kTextBox].text();
        const int16 count = lines.count();
        for (int i = 0; i < count; ++i) {
            text += "\r\n" + lines.entry(i);
        }
        Prowerka[kTextBox].setText(text);
    }
    Smeni_kartinka(n);
}

void MIV::Obqsni_otgowor() {
    const int p = Slowo[kPairs].listIndex();
    dum_N[kPairLeftNumbers].setListIndex(p);
    Obqsni_dwoika(leadingInt16(dum_N[kPairLeftNumbers].item(p)));
}

// Forms the pair of the two selections first, exactly as "Избрах" does; the explanation costs one
// correct combination. A left text missing from the content list explains nothing.
bool MIV::Obqsni_izbor() {
    const int i = Slowo[kLeft].listIndex();
    if (i == -1) {
        return false;
    }
    const ContentList& left = content_.Danni[kLeft];
    int j = 0;
    while (j < left.count() && left.entry(j) != Slowo[kLeft].item(i)) {
        ++j;
    }
    if (j == left.count()) {
        return false;
    }
    --Werni;
    Dobawi_dwoika();
    Obqsni_dwoika(static_cast<int16>(j + 1));
    return true;
}

}  // namespace miv
