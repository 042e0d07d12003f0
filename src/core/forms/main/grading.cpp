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
    const int16 last = Slowo[kPairs].count() - 1;
    const double k = leadingNumber(Nastroiki.item(kCorrectCount));
    for (int i = 0; i <= last; ++i) {
        const int16 left = leadingInt16(dum_N[kPairLeftNumbers].item(i));
        const int16 right = leadingInt16(dum_N[kPairRightNumbers].item(i));
        if (left == right && left >= 1 && left <= k) {
            ++Werni;
        }
    }
    const double share = k > 0 ? std::max(0.0, Werni * 100.0 / k) : 0.0;
    const int16 percent = toInt16(share);

    Uprawl[kIzbrah].setEnabled(false);
    Uprawl[kWyrni].setEnabled(false);
    Ndapis.setCaption("Верни: " + decimalText(percent) + "%");
    if (Slowo[kPairs].count() >= 1) {
        Slowo[kPairs].setListIndex(0);
    }
    Slowo_Click(kPairs);
    Prowerka[kVerdictBox].setVisible(true);
    if (gradingObserver_ != nullptr) {
        gradingObserver_->testGraded(gradingShown(percent, k));
    }
}

// The facts of a grading as the learner saw them: each chosen pair judged as Oceni_test counts
// it, and the correct combinations 1..k that no chosen pair begins with.
Grading MIV::gradingShown(int16 percent, double correctCombinations) const {
    Grading grading;
    grading.percent = percent;
    const int16 pairs = Slowo[kPairs].count();
    for (int i = 0; i < pairs; ++i) {
        GradedPair pair;
        pair.left = leadingInt16(dum_N[kPairLeftNumbers].item(i));
        pair.right = leadingInt16(dum_N[kPairRightNumbers].item(i));
        pair.leftText = content_.Danni[kLeft].entry(pair.left - 1);
        pair.rightText = content_.Danni[kRight].entry(pair.right - 1);
        pair.correct =
            pair.left == pair.right && pair.left >= 1 && pair.left <= correctCombinations;
        ++(pair.correct ? grading.right : grading.wrong);
        grading.pairs.push_back(std::move(pair));
    }
    // A left item is in one chosen pair at most, so the correct combinations left unformed are
    // those whose left number no pair carries.
    int formed = 0;
    for (const GradedPair& pair : grading.pairs) {
        formed += pair.left >= 1 && pair.left <= correctCombinations ? 1 : 0;
    }
    grading.unformed = std::max(0, static_cast<int>(correctCombinations) - formed);
    return grading;
}

// The selected chosen pair becomes the current item; its verdict goes into the verdict box (seen
// only once grading has shown it) and the text box is emptied for the next explanation.
void MIV::reviewSelectedPair() {
    const int p = Slowo[kPairs].listIndex();
    if (p == -1) {
        return;
    }
    Prowerka[kTextBox].setText("");
    dum_N[kPairLeftNumbers].setListIndex(p);
    Tekusht_nomer = leadingInt16(dum_N[kPairLeftNumbers].item(p));
    Smeni_kartinka(Tekusht_nomer);
    if (dum_N[kPairLeftNumbers].item(p) == dum_N[kPairRightNumbers].item(p)) {
        Prowerka[kVerdictBox].setBackColour(kCorrectColour);
        Prowerka[kVerdictBox].setText("ДА");
    } else {
        Prowerka[kVerdictBox].setBackColour(kWrongColour);
        Prowerka[kVerdictBox].setText("НЕ");
    }
}

}  // namespace miv
