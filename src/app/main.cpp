#include <QApplication>

#include "program/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    miv::qt::Program program;
    program.mainWindow().show();
    return QApplication::exec();
}
