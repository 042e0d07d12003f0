// The reference for the program's start-up: a bare Qt window, one label in the program's font,
// that quits at its first painted frame.
#include <QApplication>
#include <QLabel>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    miv::bench::startClock();
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Релационен тест"));
    label.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    miv::bench::quitAtFirstFrame(&label);
    label.show();
    return QApplication::exec();
}
