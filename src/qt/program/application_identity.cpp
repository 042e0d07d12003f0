#include "program/application_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace miv::qt {

void setApplicationIdentity() {
    // Read with its format named and detection off: a QIcon made from the file name would probe
    // the file with every image format plugin, loading them all (and QtSvg) at start-up. XPM, not
    // the PNG of the icon theme: Qt reads XPM itself, so start-up needs no PNG decoder.
    QImageReader reader(QStringLiteral(":/icons/miv-32.xpm"), "xpm");
    reader.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

}  // namespace miv::qt
