// The main window's menu "Color" and the life of the colour and font window.
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"

namespace miv {

// Opens the colour window, loading it afresh, or brings the open one forward without reloading.
void MIV::Cwqt_Click() {
    if (!cwiat_) {
        releaseClosedColourWindow();
        cwiat_ = std::make_unique<Cwiat>(*this);
        cwiat_->Form_Load();
        if (colourWindowCreated) {
            colourWindowCreated(*cwiat_);
        }
    }
    cwiat_->form.show();
}

void MIV::closeColourWindow(Cwiat& window) {
    if (cwiat_.get() != &window) {
        return;
    }
    releaseClosedColourWindow();
    closedCwiat_ = std::move(cwiat_);
    closedCwiat_->form.hide();
    if (colourWindowClosed) {
        colourWindowClosed(*closedCwiat_);
    }
}

void MIV::releaseClosedColourWindow() {
    if (!closedCwiat_) {
        return;
    }
    if (colourWindowDestroying) {
        colourWindowDestroying(*closedCwiat_);
    }
    closedCwiat_.reset();
}

}  // namespace miv
