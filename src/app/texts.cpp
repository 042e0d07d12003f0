// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "content_reader/reader.h"
#include "i18n.h"

namespace miv::app {

using miv::i18n::tr;

// The help, a paragraph a message: a translator may lay each one out afresh, its columns too.
std::string Texts::help() const {
    // Each paragraph is translated by its own tr call, and the parts are joined with blank lines.
    // {1} is replaced by program_, the name the program was started by, so the examples show the
    // command as the user typed it.
    return tr("Usage: {1} [OPTION]... [TEST]\n"
              "A matching test in Bulgarian: pair the items of the left list with those of the\n"
              "right one. Without TEST it runs the built-in test; TEST is a test file (.miv),\n"
              "a test folder or the content.toml in one.\n",
              {program_}) +
           "\n" +
           tr("      --check TEST...    check each TEST and print every problem as\n"
              "                           FILE:LINE:COLUMN: message; opens no window\n"
              "      --pack FOLDER      check the test folder FOLDER and write it as one test\n"
              "                           file, FOLDER.miv beside the folder\n"
              "  -o, --output=FILE      with --pack: write FILE instead\n"
              "      --unpack FILE -o FOLDER\n"
              "                         write the test file FILE as the new test folder\n"
              "                           FOLDER, to be edited and packed again\n"
              "  -h, --help             show this help and exit\n"
              "      --version          show the version and exit\n") +
           "\n" +
           tr("Tests to and from Moodle:\n"
              "      --import FILE -o FOLDER\n"
              "                         turn each matching question of the Moodle XML (.xml) or\n"
              "                           GIFT (.gift) file FILE into a test folder in FOLDER\n"
              "      --export TEST -o FILE\n"
              "                         write TEST as one Moodle matching question: FILE.xml\n"
              "                           (Moodle XML, with the pictures) or FILE.gift (GIFT)\n") +
           "\n" +
           tr("The standard options of the Qt toolkit (for example -platform NAME) are\n"
              "accepted too.\n") +
           "\n" +
           tr("Exit status: 0 when all is well, 1 when a test has problems or cannot be\n"
              "written, 2 for a wrong command line.\n") +
           "\n" +
           tr("Examples:\n"
              "  {1} --check trees        check the test folder trees\n"
              "  {1} --pack trees         write trees.miv\n"
              "  {1} trees.miv            open the test\n",
              {program_}) +
           "\n" +
           tr("The results of a class:\n"
              "      --results FOLDER   ask the learner's name and write a record of the\n"
              "                           attempt into FOLDER (also set by the line\n"
              "                           \"results = FOLDER\" of ~/.config/miv/miv.conf)\n"
              "      --collect FOLDER...  merge the records of each FOLDER into one table\n"
              "                           (CSV), written to -o FILE or to standard output\n"
              "      --sheet RECORD -o FILE.pdf  print the record, or each row of a table\n"
              "                           written by --collect, on an A4 page\n"
              "  {1} --results /srv/class trees.miv\n"
              "  {1} --collect /srv/class -o class.csv\n",
              {program_});
}

// MIV_PACKAGE and MIV_VERSION are joined to the adjacent literals at compile time. Only the
// licence paragraph goes through tr; the first line stays as it is in every locale.
std::string Texts::version() const {
    return program_ + " (" MIV_PACKAGE ") " MIV_VERSION "\n" +
           tr("License GPL-3.0-or-later: GNU GPL version 3 or later "
              "<https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The message is "PROGRAM: problem", then a short usage synopsis, for standard error with exit
// status 2. Cases that name an option or operand take it from line.subject as {1}.
std::string Texts::usageError(const CommandLine& line) const {
    using Problem = CommandLine::Problem;
    const std::string& s = line.subject;
    std::string what;
    switch (line.problem) {
        case Problem::UnknownOption:
            // For an unknown "--chek" this gives "unrecognized option '--chek'".
            what = tr("unrecognized option '{1}'", {s});
            break;
        case Problem::AmbiguousOption:
            what = tr("option '{1}' is ambiguous", {s});
            break;
        case Problem::MissingValue:
            what = tr("option '{1}' requires an argument", {s});
            break;
        case Problem::UnexpectedValue:
            what = tr("option '{1}' doesn't allow an argument", {s});
            break;
        case Problem::TwoActions:
            // The subject is the action word that collided with one already given.
            what = tr("'{1}' cannot be combined with the other action", {s});
            break;
        case Problem::SecondTest:
            // The subject is the first operand after the test.
            what = tr("one test at a time: extra operand '{1}'", {s});
            break;
        case Problem::NoTestToCheck:
            what = tr("--check needs at least one test");
            break;
        case Problem::NoFolderToPack:
            what = tr("--pack needs a test folder");
            break;
        case Problem::OutputWithoutPack:
            what =
                tr("-o goes with --pack, --unpack, --import, --export, --collect or --sheet only");
            break;
        case Problem::NoFileToImport:
            what = tr("--import needs a Moodle XML or GIFT file");
            break;
        case Problem::NoTestToExport:
            what = tr("--export needs a test");
            break;
        case Problem::NoFileToUnpack:
            what = tr("--unpack needs a test file (.miv)");
            break;
        case Problem::NoOutput:
            // Here {1} is the action word, so a missing -o after --unpack reads "--unpack needs -o
            // and where to write".
            what = tr("{1} needs -o and where to write", {s});
            break;
        case Problem::NoFolderToCollect:
            what = tr("--collect needs at least one folder of result records");
            break;
        case Problem::NoRecordForSheet:
            what = tr("--sheet needs a result record or a table written by --collect");
            break;
        case Problem::NoSheetOutput:
            what = tr("--sheet needs -o FILE.pdf, the sheet to write");
            break;
        case Problem::ResultsNotRun:
            what = tr("--results goes with a test to play only");
            break;
        // None leaves what empty, so only the program name and a colon come before the synopsis.
        case Problem::None:
            break;
    }
    // Every {1} in the synopsis takes the same program name.
    return program_ + ": " + what + "\n" +
           tr("Usage: {1} [--results FOLDER] [TEST]\n"
              "       {1} --check TEST...\n"
              "       {1} --pack FOLDER [-o FILE]\n"
              "       {1} --unpack FILE -o FOLDER\n"
              "       {1} --import FILE -o FOLDER\n"
              "       {1} --export TEST -o FILE\n"
              "       {1} --collect FOLDER... [-o FILE.csv]\n"
              "       {1} --sheet RECORD -o FILE.pdf\n"
              "Try '{1} --help' for more information.\n",
              {program_});
}

// The test path goes through content_set::escapeControls before it enters the message. Four pairs
// and two pictures give "trees: the test is sound (pairs: 4, pictures: 2)".
std::string Texts::sound(const std::string& test, int pairs, int pictures) const {
    return tr("{1}: the test is sound (pairs: {2}, pictures: {3})",
              {content_set::escapeControls(test), std::to_string(pairs),
               std::to_string(pictures)}) +
           "\n";
}

// Same form as sound, with the written file's path. Its counts come from reading the file back.
std::string Texts::written(const std::string& file, int pairs, int pictures) const {
    return tr("{1}: written (pairs: {2}, pictures: {3})",
              {content_set::escapeControls(file), std::to_string(pairs),
               std::to_string(pictures)}) +
           "\n";
}

// Same form again, naming the new folder.
std::string Texts::unpacked(const std::string& folder, int pairs, int pictures) const {
    return tr("{1}: unpacked (pairs: {2}, pictures: {3})",
              {content_set::escapeControls(folder), std::to_string(pairs),
               std::to_string(pictures)}) +
           "\n";
}

// The text names no file, because unpackTest prints it as a diagnostic whose file is the test file
// given.
std::string Texts::notPacked() const {
    return tr(
        "is no packed test: --unpack takes a test file (.miv); a test folder or a "
        "content.toml can be edited as it is");
}

// unpackTest reports this against the target folder when the content text of a test that opened
// cannot be read a second time.
std::string Texts::unreadable() const {
    return tr(
        "the test file's content.toml could not be read again; check that the file is "
        "still there, then unpack it again");
}

}  // namespace miv::app
