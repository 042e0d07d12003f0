// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange_commands.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "content_reader/input_file.h"
#include "content_reader/output_file.h"
#include "content_reader/reader.h"
#include "content_writer.h"
#include "gift_reader.h"
#include "i18n.h"
#include "moodle_writer.h"
#include "moodle_xml_reader.h"
#include "question_to_test.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using content_set::Diagnostic;
using miv::i18n::tr;

// The message goes to standard output in the reader's diagnostic format.
void print(const Diagnostic& diagnostic) {
    std::fputs((content_set::format(diagnostic) + "\n").c_str(), stdout);
}

// A default Place prints the message against the file with no line or column.
void print(const std::string& file, Place where, const std::string& message, bool warning) {
    print(Diagnostic{file, where.line, where.column, message, warning});
}

// The items that show a picture, as --check counts them.
std::size_t picturesShown(const content_set::ContentSet& set) {
    // Only pairs are counted, so a slot beyond either list is not counted. The index bound also
    // allows fewer slots than pairs.
    const std::size_t items = std::min(set.left.size(), set.right.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < items && i < set.itemSlots.size(); ++i) {
        count += set.itemSlots[i].picture.empty() ? 0 : 1;
    }
    return count;
}

// The comparison is case-sensitive, so for example ".GIFT" does not end in ".gift".
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The whole of FILE, a regular file of at most LIMIT bytes; ERROR says why not.
std::string readBounded(const std::string& file, std::size_t limit, std::string& error) {
    content_set::InputFile read =
        content_set::readInputFile(file, limit, content_set::Links::follow);
    // Without a refusal ERROR is left as it was, so the caller passes it empty and checks it
    // afterwards. The size is shown in whole MiB by integer division.
    switch (read.refusal) {
        case content_set::InputFile::Refusal::notAFile:
            error =
                tr("this is no file that can be read; give a Moodle XML (.xml) or GIFT (.gift) "
                   "file");
            break;
        case content_set::InputFile::Refusal::tooLarge:
            error =
                tr("the file is larger than {1} MiB, more than any question bank of matching "
                   "questions; export fewer questions at a time",
                   {std::to_string(limit / 1024 / 1024)});
            break;
        case content_set::InputFile::Refusal::none:
            break;
    }
    return std::move(read.bytes);
}

}  // namespace

int runImport(const std::string& file, const std::string& folder) {
    // Qt's image readers speak of a picture they refuse on their own (an allocation limit
    // exceeded); the import names it once, with its question and subquestion. libpng writes its
    // own errors to standard error, past Qt.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Any name that does not end in ".gift" or ".txt" is read as Moodle XML, with the XML size
    // limit.
    const bool xml = !endsWith(file, ".gift") && !endsWith(file, ".txt");
    std::string error;
    const std::string bytes = readBounded(file, xml ? kMaxXmlFileBytes : kMaxGiftFileBytes, error);
    if (!error.empty()) {
        print(file, {}, error, false);
        return 1;
    }
    const ReadQuestions read = xml ? readMoodleXml(bytes) : readGift(bytes);
    // `sound` stays true only while every problem printed so far is a warning. It decides the exit
    // status.
    bool sound = true;
    for (const Problem& problem : read.problems) {
        print(file, problem.where, problem.message, problem.warning);
        sound = sound && problem.warning;
    }
    if (read.questions.empty()) {
        // The "no matching question" line is printed only when no error has already explained the
        // empty result.
        if (sound) {
            print(file, {}, tr("the file holds no matching question; nothing was written"), false);
        }
        return 1;
    }
    std::error_code made;
    // An existing folder is not an error for create_directory, and its error code is ignored.
    // is_directory decides whether the import can go on.
    fs::create_directory(folder, made);
    if (!fs::is_directory(folder)) {
        print(folder, {}, tr("the output folder cannot be made here; give a folder of yours"),
              false);
        return 1;
    }
    // `taken` holds only the names given in this run. A folder left in the output folder by an
    // earlier run is not among them.
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < read.questions.size(); ++i) {
        const MatchingQuestion& question = read.questions[i];
        const ImportedTest test = toTest(question, i + 1);
        const std::string shown = question.name.empty() ? tr("(no title)") : question.name;
        bool written = true;
        for (const Problem& problem : test.problems) {
            print(file, problem.where, tr("question \"{1}\": {2}", {shown, problem.message}),
                  problem.warning);
            // Any error, as opposed to a warning, skips this question and makes the exit status 1,
            // and the import goes on with the next one.
            written = written && problem.warning;
        }
        if (!written) {
            sound = false;
            continue;
        }
        // Two questions of one name get two folders.
        const std::string base = folderName(question.name, i + 1);
        std::string name = base;
        // The names go "Name", "Name-2", "Name-3" and so on, until one is not yet taken.
        for (int n = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++n) {
            name = base + "-" + std::to_string(n);
        }
        taken.push_back(name);
        const std::string target = (fs::path(folder) / name).string();
        const std::vector<std::string> problems =
            content_writer::writeTestFolder(target, test.set, test.pictures);
        for (const std::string& problem : problems) {
            print(file, question.where, tr("question \"{1}\": {2}", {shown, problem}), false);
        }
        if (!problems.empty()) {
            sound = false;
            continue;
        }
        // The reader has the last word: a test it refuses is not left behind.
        const content_set::OpenResult opened = content_set::openTest(target);
        if (!opened.test) {
            for (const Diagnostic& problem : opened.problems) {
                if (!problem.warning) {
                    print(
                        file, question.where,
                        tr("question \"{1}\" cannot become a test: {2}", {shown, problem.message}),
                        false);
                }
            }
            std::error_code ignored;
            fs::remove_all(target, ignored);
            sound = false;
            continue;
        }
        // The number of pairs is the length of the shorter list.
        std::fputs((tr("{1}: written (pairs: {2}, pictures: {3})",
                       {content_set::escapeControls(target),
                        std::to_string(std::min(test.set.left.size(), test.set.right.size())),
                        std::to_string(picturesShown(test.set))}) +
                    "\n")
                       .c_str(),
                   stdout);
    }
    // The exit status is 0 only when no error was printed for the file or any question.
    return sound ? 0 : 1;
}

int runExport(const std::string& test, const std::string& file) {
    // A name ending in ".xml" gives Moodle XML with pictures, and ".gift" gives GIFT. Any other
    // ending is refused before the test is opened.
    const bool xml = endsWith(file, ".xml");
    if (!xml && !endsWith(file, ".gift")) {
        print(file, {},
              tr("give a file name ending in .xml (Moodle XML, with the pictures) or "
                 ".gift (GIFT, without them)"),
              false);
        return 1;
    }
    const content_set::OpenResult opened = content_set::openTest(test);
    if (!opened.test) {
        for (const Diagnostic& problem : opened.problems) {
            // When the test does not open, all of its diagnostics are printed, warnings included.
            print(problem);
        }
        return 1;
    }
    const content_set::ContentSet& set = opened.test->set;
    // The unexportable problems are printed before the output file is checked, but the export
    // stops only after that check, so both kinds of refusal are reported in one run.
    const std::vector<std::string> refused = unexportable(set);
    for (const std::string& problem : refused) {
        print(test, {}, problem, false);
    }
    const content_set::OutputTarget target = content_set::checkOutputFile(file, {test});
    if (!target.refusal.empty()) {
        print(file, {}, target.refusal, false);
        return 1;
    }
    if (!refused.empty()) {
        return 1;
    }
    std::vector<std::string> warnings;
    const std::string bytes =
        xml ? moodleXml(set, content_writer::picturesOf(*opened.test), warnings)
            : gift(set, warnings);
    for (const std::string& warning : warnings) {
        print(test, {}, warning, true);
    }
    // A non-empty failure text means nothing was written, and the command returns 1.
    const std::string failure = content_set::writeFileSafely(file, bytes, {test});
    if (!failure.empty()) {
        print(file, {}, failure, false);
        return 1;
    }
    std::fputs((tr("{1}: written (pairs: {2}, pictures: {3})",
                   {content_set::escapeControls(file),
                    std::to_string(std::min(set.left.size(), set.right.size())),
                    std::to_string(xml ? picturesShown(set) : 0)}) +
                "\n")
                   .c_str(),
               stdout);
    return 0;
}

}  // namespace exchange
