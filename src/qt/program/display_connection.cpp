#include "program/display_connection.h"

#include <QString>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "i18n.h"

namespace miv::qt {

std::string noDisplayMessage() {
    return miv::i18n::tr("No graphical display: start the program from a desktop session.") + "\n";
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdOrFail(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no platform it could open. Its own words ("reinstalling ... may fix this")
        // would mislead; ours name the cause.
        std::setlocale(LC_ALL, "");  // set by the toolkit only once it is up
        std::fputs(noDisplayMessage().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, text});
}

bool set(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

}  // namespace

bool displayNamed() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland"))) {
        return true;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

DisplayConnectionGuard::DisplayConnectionGuard() : previous_(qInstallMessageHandler(holdOrFail)) {}

DisplayConnectionGuard::~DisplayConnectionGuard() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : heldMessages) {
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    heldMessages.clear();
}

}  // namespace miv::qt
