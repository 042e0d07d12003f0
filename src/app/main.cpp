// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "archive_folder.h"
#include "command_line.h"
#include "player_launch.h"
#include "results_setting.h"
#include "teacher_commands.h"
#include "texts.h"

namespace {

std::string programName(const char* path) {
    const std::string name = path != nullptr ? path : "miv";
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    using miv::app::CommandLine;
    const char* startedAs = argc > 0 && argv[0] != nullptr ? argv[0] : "miv";
    if (argc <= 1) {
        // The built-in test, with the results folder a lab may have set.
        return miv::app::startPlayer(startedAs, std::string(), {},
                                     miv::app::configuredResultsFolder());
    }
    // The messages follow the locale (miv::i18n). The toolkit would set it too, but only once it
    // is up: the command line's words and a refused test's come before it, or without it.
    std::setlocale(LC_ALL, "");
    const CommandLine line =
        miv::app::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const miv::app::Texts texts(programName(startedAs));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(texts.help().c_str(), stdout);
            return EXIT_SUCCESS;
        case CommandLine::Action::Version:
            std::fputs(texts.version().c_str(), stdout);
            return EXIT_SUCCESS;
        case CommandLine::Action::Usage:
            std::fputs(texts.usageError(line).c_str(), stderr);
            return 2;
        case CommandLine::Action::Check:
            miv::app::nameArchiveModuleFolder();
            return miv::app::checkTests(line.tests, texts);
        case CommandLine::Action::Pack:
            miv::app::nameArchiveModuleFolder();
            return miv::app::packFolder(line.tests.front(), line.output, texts);
        case CommandLine::Action::Unpack:
            miv::app::nameArchiveModuleFolder();
            return miv::app::unpackTest(line.tests.front(), line.output, texts);
        case CommandLine::Action::Import:
        case CommandLine::Action::Export:
            // Qt reads the XML and the pictures: the player does the work.
            return miv::app::runInPlayer(
                startedAs, {line.action == CommandLine::Action::Import ? "--import" : "--export",
                            line.tests.front(), line.output});
        case CommandLine::Action::Collect: {
            // The player holds Qt's JSON reader and PDF writer.
            std::vector<std::string> words{"--collect", line.output.empty() ? "-" : line.output};
            words.insert(words.end(), line.tests.begin(), line.tests.end());
            return miv::app::runInPlayer(startedAs, words);
        }
        case CommandLine::Action::Sheet:
            return miv::app::runInPlayer(startedAs, {"--sheet", line.tests.front(), line.output});
        case CommandLine::Action::Run:
            break;
    }
    // The toolkit sees the program's name and its own options only.
    return miv::app::startPlayer(
        startedAs, line.tests.empty() ? std::string() : line.tests.front(), line.toolkitArguments,
        line.resultsFolder.empty() ? miv::app::configuredResultsFolder() : line.resultsFolder);
}
