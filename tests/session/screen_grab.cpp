// Saves what a window of the X server shows, as a PNG: the screen of a Wayland compositor that
// runs in a window of the tests' X server (mutter, sway), which has no screenshooter of its own.
//   screen_grab WINDOW_ID FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_grab WINDOW_ID FILE.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    bool number = false;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&number, 0);
    if (!number) {
        std::fprintf(stderr, "screen_grab: '%s' is no window id\n", argv[1]);
        return 2;
    }
    return QGuiApplication::primaryScreen()->grabWindow(window).save(
               QString::fromLocal8Bit(argv[2]))
               ? 0
               : 1;
}
