// The main window's menu "Color".
#include "appearance/cwiat.h"
#include "test_run/miv.h"

namespace miv {

void MIV::Cwqt_Click() {}

}  // namespace miv
