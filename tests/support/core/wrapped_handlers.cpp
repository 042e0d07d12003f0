/*
 * Puts test-supplied wrappers around the click handlers that the main form and each colour window
 * bound, and passes a host's requests on. wrapArray names each element by index and wrapClick
 * replaces a handler only when one is set, so an unbound control stays unbound. WrappingHost
 * applies the optional miswiring first, then wraps the colour window's handlers, then hands the
 * window to the inner host. Every other request goes straight to the inner host when there is one.
 */
#include "wrapped_handlers.h"

#include <cstddef>
#include <utility>

#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"

namespace miv::testing {

namespace {

// Installs the wrapped handler on `control`, which has the click handler `name`.
template <typename ClickControl>
void wrapClick(ClickControl& control, const std::string& name, const HandlerWrapper& wrap) {
    // wrap is never given an empty original: a control without a handler is left as it is.
    if (control.clickHandler()) {
        control.setClickHandler(wrap(name, control.clickHandler()));
    }
}

// Wraps each control of an array: the handler's name carries its index.
template <typename Controls>
void wrapArray(Controls& controls, const std::string& handler, const HandlerWrapper& wrap) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Index 2 of Slowo, for example, is named "Slowo_Click(2)".
        wrapClick(controls[i], handler + "(" + std::to_string(i) + ")", wrap);
    }
}

}  // namespace

void wrapHandlers(MIV& form, const HandlerWrapper& wrap) {
    wrapArray(form.Slowo, "Slowo_Click", wrap);
    wrapArray(form.dum_N, "dum_N_Click", wrap);
    wrapArray(form.Uprawl, "Uprawl_Click", wrap);
    wrapArray(form.Grafika, "Grafika_Click", wrap);
    wrapClick(form.Izhod, "Izhod_Click", wrap);
    wrapClick(form.Cwqt, "Cwqt_Click", wrap);
}

void wrapHandlers(Cwiat& window, const HandlerWrapper& wrap) {
    wrapArray(window.Slider1, "Slider1_Scroll", wrap);
    wrapArray(window.Option1, "Option1_Click", wrap);
    wrapArray(window.List_font, "List_font_Click", wrap);
    wrapClick(window.mnu_zapis, "mnu_zapis_Click", wrap);
    wrapClick(window.mnu_Otkaz, "mnu_Otkaz_Click", wrap);
    // The close box is wrapped under the fixed name "frame close", and only when the form has
    // bound one.
    if (window.form.frameCloseHandler()) {
        window.form.setFrameCloseHandler(wrap("frame close", window.form.frameCloseHandler()));
    }
}

WrappingHost::WrappingHost(HandlerWrapper wrap, MainFormHost* inner,
                           std::function<void(Cwiat&)> miswire)
    : wrap_(std::move(wrap)), inner_(inner), miswire_(std::move(miswire)) {}

void WrappingHost::endProgram() {
    if (inner_ != nullptr) {
        inner_->endProgram();
    }
}

std::vector<std::string> WrappingHost::screenFonts() {
    // Without an inner host, no fonts are reported.
    return inner_ != nullptr ? inner_->screenFonts() : std::vector<std::string>{};
}

void WrappingHost::pictureWindowCreated(MIV_Graphika& window) {
    if (inner_ != nullptr) {
        inner_->pictureWindowCreated(window);
    }
}

void WrappingHost::colourWindowCreated(Cwiat& window) {
    // The miswiring runs before the wrapping, so the wrappers enclose the broken handlers and a
    // learner calls them as bound.
    if (miswire_) {
        miswire_(window);
    }
    wrapHandlers(window, wrap_);
    if (inner_ != nullptr) {
        // The inner host sees the window only after its handlers are wrapped.
        inner_->colourWindowCreated(window);
    }
}

void WrappingHost::colourWindowClosed(Cwiat& window) {
    if (inner_ != nullptr) {
        inner_->colourWindowClosed(window);
    }
}

void WrappingHost::colourWindowDestroying(Cwiat& window) {
    if (inner_ != nullptr) {
        inner_->colourWindowDestroying(window);
    }
}

}  // namespace miv::testing
