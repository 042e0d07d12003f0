#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"
#include "forms/main/main_form_host.h"

namespace miv {
class MIV;
class Cwiat;
}  // namespace miv

namespace miv::testing {

// Makes the handler a test installs out of the one the form bound: it gets the handler's name
// ("Slowo_Click(0)", "mnu_zapis_Click", "frame close") and the form's own handler, and returns
// one that does what the test wants (record, count) around a call of the original.
using HandlerWrapper =
    std::function<std::function<void()>(const std::string& name, std::function<void()> original)>;

// Counts the runs of the control's own handler, which still runs after the count.
inline void countRuns(Control& control, int& runs) {
    const std::function<void()> original = control.clickHandler();
    control.setClickHandler([original, &runs] {
        ++runs;
        if (original) {
            original();
        }
    });
}

// Wraps every handler the main form binds: Slowo, dum_N, Uprawl, Grafika, Izhod and Cwqt. A
// control that has no handler keeps none.
void wrapHandlers(MIV& form, const HandlerWrapper& wrap);
// Wraps every handler a colour window binds: Slider1, Option1, List_font, mnu_zapis, mnu_Otkaz
// and its frame's close box.
void wrapHandlers(Cwiat& window, const HandlerWrapper& wrap);

// A break in the forms' own wiring, made to each window as it is built and before a learner
// wraps it, to prove that the learner runs that wiring and notices where it is wrong.
struct Miswiring {
    std::function<void(MIV&)> mainWindow;      // the main form, once it is built
    std::function<void(Cwiat&)> colourWindow;  // each colour window, once it is loaded
};

// The host a learner gives the form: it wraps each colour window's handlers as the form creates
// it, and hands every request on to the host it stands in for (the view), when there is one.
class WrappingHost : public MainFormHost {
  public:
    explicit WrappingHost(HandlerWrapper wrap, MainFormHost* inner = nullptr,
                          std::function<void(Cwiat&)> miswire = {});

    void endProgram() override;
    std::vector<std::string> screenFonts() override;
    void pictureWindowCreated(MIV_Graphika& window) override;
    void colourWindowCreated(Cwiat& window) override;
    void colourWindowClosed(Cwiat& window) override;
    void colourWindowDestroying(Cwiat& window) override;

  private:
    HandlerWrapper wrap_;
    MainFormHost* inner_;
    std::function<void(Cwiat&)> miswire_;
};

}  // namespace miv::testing
