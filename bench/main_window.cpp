// The program's start-up exactly as src/main.cpp does it, quitting at the main window's first
// painted frame.
#include <QApplication>

#include "first_frame.h"
#include "test_run/miv.h"
#include "ui/qt/application.h"
#include "ui/qt/main_window_view.h"

int main(int argc, char* argv[]) {
    miv::bench::startClock();
    QApplication app(argc, argv);
    miv::MIV form;
    miv::qt::setUpApplication(form.form.font());
    form.endProgram = [] { QApplication::exit(0); };
    form.Form_Load();
    miv::qt::MainWindowView view(form);
    miv::bench::quitAtFirstFrame(&view);
    view.show();
    return QApplication::exec();
}
