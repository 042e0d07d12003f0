#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "program/display_connection.h"
#include "program/program.h"

int main(int argc, char* argv[]) {
    if (!miv::qt::displayNamed()) {
        std::fputs(miv::qt::kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }
    std::optional<miv::qt::DisplayConnectionGuard> connecting(std::in_place);
    QApplication app(argc, argv);
    connecting.reset();
    miv::qt::Program program;
    program.mainWindow().show();
    return QApplication::exec();
}
