// The reference for the program's start-up: a bare Qt window, one label in the program's font,
// that quits at its first painted frame.
//   bench_bare_window [WIDTH HEIGHT]
// With a size the window takes it (startup_bench gives it the main window's size, so that both
// windows pay for the same backing store); without, the window is as small as its label.
#include <QApplication>
#include <QLabel>
#include <cstdlib>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    miv::bench::startClock();
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Релационен тест"));
    label.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    if (argc == 3) {
        // Laid out as show() lays out a window of no set size, then enlarged.
        label.resize(label.sizeHint().expandedTo(QSize(std::atoi(argv[1]), std::atoi(argv[2]))));
    }
    miv::bench::quitAtFirstFrame(&label);
    label.show();
    return QApplication::exec();
}
