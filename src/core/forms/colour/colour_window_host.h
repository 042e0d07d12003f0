#pragma once

#include <string>
#include <vector>

namespace miv {

class Cwiat;

// What the colour and font window asks of the window that opened it. The main window form
// implements it; the colour window knows nothing else of it.
class ColourWindowHost {
  public:
    // The names of the installed screen fonts, asked for at every opening.
    virtual std::vector<std::string> screenFonts() = 0;
    // "Запис": the appearance store goes onto the host's controls.
    virtual void applyAppearance() = 0;
    // The window closes from inside its own handler; the host decides when it is destroyed.
    virtual void closeColourWindow(Cwiat& window) = 0;

  protected:
    ~ColourWindowHost() = default;
};

}  // namespace miv
