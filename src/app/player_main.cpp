// SPDX-License-Identifier: GPL-3.0-or-later
// The player: the application, the main form and its windows. The launcher (main.cpp) starts it as
// `PLAYER [--results FOLDER] [--test TEST] [toolkit options...]` once it has read the command
// line; without --test it plays the built-in test. `PLAYER --edit [--test TEST] [toolkit
// options...]` opens the editor window instead, on TEST or a new test. `PLAYER --import FILE
// FOLDER`, `PLAYER --export TEST FILE`, `PLAYER --collect OUTPUT FOLDER...` and `PLAYER --sheet
// INPUT OUTPUT` run the teacher's commands that need Qt, read and checked by the launcher first.
#include <clocale>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "archive_folder.h"
#include "exchange_commands.h"
#include "results_command.h"
#include "start_editor.h"
#include "start_program.h"

int main(int argc, char* argv[]) {
    if (argc == 4 &&
        (std::strcmp(argv[1], "--import") == 0 || std::strcmp(argv[1], "--export") == 0)) {
        std::setlocale(LC_ALL, "");
        miv::app::nameArchiveModuleFolder();  // --export reads a packed test too
        return argv[1][2] == 'i' ? exchange::runImport(argv[2], argv[3])
                                 : exchange::runExport(argv[2], argv[3]);
    }
    if (const std::optional<int> status = miv::results::runResultsCommand(argc, argv)) {
        return *status;  // --collect, --sheet
    }
    const bool edit = argc > 1 && std::strcmp(argv[1], "--edit") == 0;
    std::string test;
    std::string results;
    std::vector<char*> toolkitArguments{argv[0]};
    const int first = edit ? 2 : 1;
    for (int i = first; i < argc; ++i) {
        if (!edit && i == first && std::strcmp(argv[i], "--results") == 0 && i + 1 < argc) {
            results = argv[++i];
            if (i + 2 < argc && std::strcmp(argv[i + 1], "--test") == 0) {
                test = argv[i + 2];
                i += 2;
            }
        } else if (i == first && std::strcmp(argv[i], "--test") == 0 && i + 1 < argc) {
            test = argv[++i];
        } else {
            toolkitArguments.push_back(argv[i]);
        }
    }
    toolkitArguments.push_back(nullptr);
    if (edit) {
        std::setlocale(LC_ALL, "");
        miv::app::nameArchiveModuleFolder();  // a packed test is read and written
        return miv::app::startEditor(static_cast<int>(toolkitArguments.size()) - 1,
                                     toolkitArguments.data(), test);
    }
    if (!test.empty() || !results.empty()) {
        // A refused test's messages follow the locale, and come before the toolkit sets it.
        std::setlocale(LC_ALL, "");
        miv::app::nameArchiveModuleFolder();
    }
    return miv::app::startProgram(static_cast<int>(toolkitArguments.size()) - 1,
                                  toolkitArguments.data(), test, results);
}
