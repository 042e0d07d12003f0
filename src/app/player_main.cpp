// SPDX-License-Identifier: GPL-3.0-or-later
// The player: the application, the main form and its windows. The launcher (main.cpp) starts it as
// `PLAYER [--test TEST] [toolkit options...]` once it has read the command line; without --test it
// plays the built-in test. `PLAYER --import FILE FOLDER` and `PLAYER --export TEST FILE` run the
// teacher's commands that need Qt, read and checked by the launcher's command line first.
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "archive_folder.h"
#include "exchange_commands.h"
#include "start_program.h"

int main(int argc, char* argv[]) {
    if (argc == 4 &&
        (std::strcmp(argv[1], "--import") == 0 || std::strcmp(argv[1], "--export") == 0)) {
        std::setlocale(LC_ALL, "");
        miv::app::nameArchiveModuleFolder();  // --export reads a packed test too
        return argv[1][2] == 'i' ? exchange::runImport(argv[2], argv[3])
                                 : exchange::runExport(argv[2], argv[3]);
    }
    std::string test;
    std::vector<char*> toolkitArguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && std::strcmp(argv[i], "--test") == 0 && i + 1 < argc) {
            test = argv[++i];
        } else {
            toolkitArguments.push_back(argv[i]);
        }
    }
    toolkitArguments.push_back(nullptr);
    if (!test.empty()) {
        // A refused test's messages follow the locale, and come before the toolkit sets it.
        std::setlocale(LC_ALL, "");
        miv::app::nameArchiveModuleFolder();
    }
    return miv::app::startProgram(static_cast<int>(toolkitArguments.size()) - 1,
                                  toolkitArguments.data(), test);
}
