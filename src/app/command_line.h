// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace miv::app {

// What the command line asks for, read GNU style: long options (unique abbreviations too, and
// --option=VALUE), -o FILE or -oFILE, "--" ends the options. The standard options of the Qt
// toolkit (-platform NAME, -style NAME, -reverse, ...) pass through to the toolkit.
struct CommandLine {
    enum class Action {
        Run,      // miv [TEST]: the built-in test, or TEST
        Check,    // miv --check TEST...
        Pack,     // miv --pack FOLDER [-o FILE]
        Import,   // miv --import FILE -o FOLDER (run by the player: it needs Qt)
        Export,   // miv --export TEST -o FILE (run by the player)
        Unpack,   // miv --unpack FILE.miv -o FOLDER
        Collect,  // miv --collect FOLDER... [-o FILE]
        Sheet,    // miv --sheet RECORD -o FILE
        Help,     // --help
        Version,  // --version
        Usage,    // a wrong command line: `problem` says what is wrong
    };
    enum class Problem {
        None,
        UnknownOption,      // subject: the option as given
        AmbiguousOption,    // subject: the option as given
        MissingValue,       // subject: the option that needs a value
        UnexpectedValue,    // subject: the option, which takes no value
        TwoActions,         // subject: the second of --check, --pack, ...
        SecondTest,         // subject: the second test
        NoTestToCheck,      // --check without a test
        NoFolderToPack,     // --pack without a folder
        OutputWithoutPack,  // -o without --pack, --unpack, --import, --export, --collect, --sheet
        NoFileToImport,     // --import without a file
        NoTestToExport,     // --export without a test
        NoFileToUnpack,     // --unpack without a test file
        NoOutput,           // --import, --export or --unpack without -o; subject: the action
        NoFolderToCollect,  // --collect without a folder
        NoRecordForSheet,   // --sheet without a record or table
        NoSheetOutput,      // --sheet without -o
        ResultsNotRun,      // --results with another action than playing a test
    };
    Action action = Action::Run;
    // Run: none or one; Check: one or more; Pack: the folder; Import: the file; Export: the test;
    // Collect: the folders; Sheet: the record or collected table; Unpack: the test file
    std::vector<std::string> tests;
    // Pack: -o FILE, or empty for FOLDERNAME.miv beside it; Import: the folder; Export: the file
    // Collect: the table, or empty for standard output; Sheet: the PDF file; Unpack: the folder
    std::string output;
    std::string resultsFolder;  // Run: --results FOLDER, where the attempt's record goes
    std::vector<std::string> toolkitArguments;  // the Qt options, for QApplication
    Problem problem = Problem::None;            // Usage: what is wrong
    std::string subject;                        // ... and about which argument
};

// Reads the arguments after the program's name. --help and --version act where they stand, as
// GNU programs do: a wrong option before them is reported, one after them is not read.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

}  // namespace miv::app
