#pragma once

#include <string>
#include <vector>

namespace miv {

class Cwiat;
class MIV_Graphika;

// What the main window form asks of the program around it: the Qt view implements it, a test
// may too. Every member does nothing by default, so that a form without a host runs alone.
class MainFormHost {
  public:
    virtual ~MainFormHost() = default;

    // "Exit": end the program at once.
    virtual void endProgram() {}
    // The names of the installed screen fonts, asked for at every opening of the colour window.
    virtual std::vector<std::string> screenFonts() { return {}; }
    // The form created a window that the host mirrors: the picture window once, the colour
    // window at every opening.
    virtual void pictureWindowCreated(MIV_Graphika& /*window*/) {}
    virtual void colourWindowCreated(Cwiat& /*window*/) {}
    // The colour window has closed. The closed object lives on until the host calls
    // MIV::releaseClosedColourWindow() at a point where none of its code runs (or until the next
    // "Color" or the form's end), and colourWindowDestroying comes just before it goes.
    virtual void colourWindowClosed(Cwiat& /*window*/) {}
    virtual void colourWindowDestroying(Cwiat& /*window*/) {}
};

}  // namespace miv
