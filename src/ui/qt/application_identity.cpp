/*
 * Gives the application its window icon from the Qt resources and its desktop file name from
 * kDesktopId.
 */
#include "ui/qt/application_identity.h"

#include <QApplication>
#include <QIcon>

namespace miv::qt {

void setApplicationIdentity() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/miv-32.png")));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

}  // namespace miv::qt
