#pragma once

#include <QtGlobal>
#include <string>

namespace miv::qt {

// The message for a start without a graphical display, in the locale's language.
std::string noDisplayMessage();

// Whether the environment names a display the platform can open: a platform chosen by name that
// needs none (offscreen, vnc, ...), a Wayland socket or an X display. Without one the program
// says so and ends with status 1 before Qt would try and abort.
bool displayNamed();

// Held for the construction of the QApplication: Qt's messages wait, and a failure to open the
// named display (an X server that is not there) prints noDisplayMessage() and ends the process with
// status 1 instead of Qt's abort and core dump. When the application is up, the held messages go
// out as they came.
class DisplayConnectionGuard {
  public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace miv::qt
