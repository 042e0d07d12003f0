#include "forms/picture/miv_graphika.h"

#include <string>

#include "content/content_set_data.h"
#include "content/miv_danni.h"

namespace miv {

MIV_Graphika::MIV_Graphika() {
    window.setCaption(std::string(kSiteAddress) + " - MIV picture");
    window.setClientSize(1695, 1815);

    Graphika[kDisplayBox].setGeometry({0, 0, 1695, 1815});
    for (int k = 1; k <= layout::kItemSlots; ++k) {
        Graphika[k].setGeometry({0, 0, 1695, 1815});
        Graphika[k].setVisible(false);
        Graphika[k].setPicture(content_set::kHasPicture[k] ? k : 0);
    }

    ItemList& flags = Spis_graf[kPictureFlags];
    flags.setVisible(false);
    flags.addItem("Utochnenie dali ima grafika - 30 br");
    for (int k = 1; k <= layout::kItemSlots; ++k) {
        flags.addItem(content_set::kHasPicture[k] ? "1" : "0");
    }
}

}  // namespace miv
