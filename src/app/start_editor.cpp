// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_editor.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "editor_window.h"
#include "program/application.h"
#include "program/display_connection.h"
#include "test_files.h"

namespace miv::app {

int startEditor(int argc, char* argv[], const std::string& test) {
    if (!qt::displayNamed()) {
        std::fputs(qt::noDisplayMessage().c_str(), stderr);
        return EXIT_FAILURE;
    }
    std::optional<qt::DisplayConnectionGuard> connecting(std::in_place);
    QApplication app(argc, argv);
    connecting.reset();
    // The platform's own font for the editor; the forms' font is the learner's window's.
    const QFont platformFont = QApplication::font();
    qt::setUpApplication(FontSpec{});
    QApplication::setFont(platformFont);
    qt::EditorWindow window(editor::openForEditing(test));
    window.show();
    return QApplication::exec();
}

}  // namespace miv::app
