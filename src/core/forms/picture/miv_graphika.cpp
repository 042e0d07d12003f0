/*
 * Builds the picture window from a picture set: caption from the site address, every box at the
 * picture box size, hidden item boxes holding picture k (or 0 when item k has none), and a hidden
 * flag list.
 */
#include "forms/picture/miv_graphika.h"

#include <string>

namespace miv {

MIV_Graphika::MIV_Graphika(const PictureSet& pictures) {
    window.setCaption(pictures.siteAddress + " - MIV picture");
    window.setClientSize(layout::kPictureBoxWidth, layout::kPictureBoxHeight);

    Graphika[kDisplayBox].setGeometry({0, 0, layout::kPictureBoxWidth, layout::kPictureBoxHeight});
    for (int k = 1; k <= layout::kItemSlots; ++k) {
        Graphika[k].setGeometry({0, 0, layout::kPictureBoxWidth, layout::kPictureBoxHeight});
        Graphika[k].setVisible(false);
        Graphika[k].setPicture(pictures.hasPicture[k] ? k : 0);
    }

    ItemList& flags = Spis_graf[kPictureFlags];
    flags.setVisible(false);
    // Added first so that the flag of item k lands at entry k.
    flags.addItem("Utochnenie dali ima grafika - 30 br");
    for (int k = 1; k <= layout::kItemSlots; ++k) {
        flags.addItem(pictures.hasPicture[k] ? "1" : "0");
    }
}

}  // namespace miv
