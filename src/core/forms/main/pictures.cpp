// The thumbnail of the current item and the picture window it opens.
#include "forms/main/miv.h"

namespace miv {

MIV_Graphika& MIV::ensurePictureWindow() {
    if (!graphika_) {
        graphika_ = std::make_unique<MIV_Graphika>(pictures_);
        host_->pictureWindowCreated(*graphika_);
    }
    return *graphika_;
}

// The flag is read as a whole number here: a flag that is not a number (the heading at 0, the
// empty entries past kItemSlots) shows no picture.
void MIV::Smeni_kartinka(int16 n) {
    MIV_Graphika& pictures = ensurePictureWindow();
    const auto flag = wholeTextNumber(pictures.Spis_graf[kPictureFlags].item(n));
    if (flag && *flag != 0) {
        Grafika[kThumbnail].setPicture(pictures.Graphika[n].picture());
    } else {
        Grafika[kThumbnail].setPicture(Grafika[kBlankBox].picture());
    }
    pictures.window.hide();
}

// Here the flag takes the leading-number conversion: only a flag above 0 opens the window.
void MIV::Grafika_Click(int /*Index*/) {
    MIV_Graphika& pictures = ensurePictureWindow();
    const int n = Tekusht_nomer;
    if (!(leadingNumber(pictures.Spis_graf[kPictureFlags].item(n)) > 0)) {
        return;
    }
    const PictureBox& box = pictures.Graphika[n];
    pictures.Graphika[kDisplayBox].setWidth(box.geometry().width);
    pictures.Graphika[kDisplayBox].setHeight(box.geometry().height);
    pictures.Graphika[kDisplayBox].setPicture(box.picture());
    pictures.window.setOuterWidth(box.geometry().width + layout::kPictureFrameWidth);
    pictures.window.setOuterHeight(box.geometry().height + layout::kPictureFrameHeight);
    pictures.window.show();
}

}  // namespace miv
