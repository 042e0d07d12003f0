// The program's start-up as src/app/main.cpp does it, quitting at the main window's first painted
// frame.
#include <QApplication>

#include "first_frame.h"
#include "program/program.h"

int main(int argc, char* argv[]) {
    miv::bench::startClock();
    QApplication app(argc, argv);
    miv::qt::Program program;
    miv::bench::quitAtFirstFrame(&program.mainWindow());
    program.mainWindow().show();
    return QApplication::exec();
}
