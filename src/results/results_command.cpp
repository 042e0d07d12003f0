// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_command.h"

#include <QGuiApplication>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "collect.h"
#include "sheet.h"

namespace miv::results {

// --collect needs at least one folder after OUTPUT, and "-" becomes an empty output passed to
// collectCommand; --sheet takes exactly INPUT and OUTPUT.
std::optional<int> runResultsCommand(int argc, char* argv[]) {
    if (argc >= 4 && std::strcmp(argv[1], "--collect") == 0) {
        std::setlocale(LC_ALL, "");
        const std::string output = std::strcmp(argv[2], "-") == 0 ? "" : argv[2];
        return collectCommand(std::vector<std::string>(argv + 3, argv + argc), output);
    }
    if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0) {
        std::setlocale(LC_ALL, "");
        // The PDF writer needs the fonts of a GUI application, never a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int toolkitArgc = 1;
        // The toolkit is shown only the program's name, so it never parses the command's own
        // arguments; the application lives until the sheet is written.
        QGuiApplication application(toolkitArgc, argv);
        return sheetCommand(argv[2], argv[3]);
    }
    return std::nullopt;
}

}  // namespace miv::results
