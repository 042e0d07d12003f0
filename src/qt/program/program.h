#pragma once

#include <memory>

#include "forms/main/miv.h"
#include "views/main_window_view.h"

namespace miv::qt {

// The program as it starts: the running QApplication set up for the forms, the main form loaded
// and its window built (not yet shown). The application ends when the form says so.
class Program {
  public:
    Program();

    MainWindowView& mainWindow() { return *view_; }

  private:
    MIV form_;
    std::unique_ptr<MainWindowView> view_;  // declared after the form it shows: goes first
};

}  // namespace miv::qt
