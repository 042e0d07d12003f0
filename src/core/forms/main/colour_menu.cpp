// The main window's menu "Color" and the life of the colour and font window.
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"

namespace miv {

// Opens the colour window, loading it afresh, or brings the open one forward without reloading.
void MIV::Cwqt_Click() {
    if (!cwiat_) {
        releaseClosedColourWindow();
        cwiat_ = std::make_unique<Cwiat>(Cweta, *this);
        cwiat_->Form_Load();
        host_->colourWindowCreated(*cwiat_);
    }
    cwiat_->form.show();
}

std::vector<std::string> MIV::screenFonts() {
    return host_->screenFonts();
}

void MIV::closeColourWindow(Cwiat& window) {
    if (cwiat_.get() != &window) {
        return;
    }
    releaseClosedColourWindow();
    closedCwiat_ = std::move(cwiat_);
    closedCwiat_->form.hide();
    host_->colourWindowClosed(*closedCwiat_);
}

void MIV::releaseClosedColourWindow() {
    if (!closedCwiat_) {
        return;
    }
    host_->colourWindowDestroying(*closedCwiat_);
    closedCwiat_.reset();
}

}  // namespace miv
