#include "program/application_identity.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "miv-32.xpm"  // the XPM icon is C source: static const char* const miv_32[]

namespace miv::qt {

// The build defines MIV_DESKTOP_ID (src/qt/CMakeLists.txt).
const char kDesktopId[] = MIV_DESKTOP_ID;

void setApplicationIdentity() {
    // Compiled in as XPM, which Qt parses itself: no image reader looks through the image format
    // plugins, and start-up needs no PNG decoder (the icon theme's PNG is the same picture).
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(miv_32))));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

}  // namespace miv::qt
