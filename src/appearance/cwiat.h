#pragma once

#include "ui/controls/window.h"

namespace miv {

class MIV;

// The colour and font window; it edits the appearance store of the main window.
class Cwiat {
  public:
    explicit Cwiat(MIV& main) : main_(main) {}

    Window form;

  private:
    MIV& main_;
};

}  // namespace miv
