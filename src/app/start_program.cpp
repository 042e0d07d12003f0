// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_program.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "content_reader/reader.h"
#include "program/application_identity.h"
#include "program/built_in_test.h"
#include "program/display_connection.h"
#include "program/program.h"
#include "program/refusal_box.h"

namespace miv::app {

int startProgram(int argc, char* argv[], const std::string& test) {
    std::shared_ptr<const content_set::OpenedTest> opened;
    std::vector<content_set::Diagnostic> problems;
    std::shared_ptr<const content_set::OpenedTest> builtIn;
    if (test.empty()) {
        // Before the toolkit sets the locale: the reader's words stay untranslated, and no
        // catalogue is looked for (the built-in test has no problem to tell).
        builtIn = qt::builtInTest();
    } else {
        // The pictures' headers now; each picture whole when it is first shown.
        content_set::OpenOptions options;
        options.picturesInFull = false;
        content_set::OpenResult result = content_set::openTest(test, options);
        if (result.test) {
            opened = std::make_shared<const content_set::OpenedTest>(std::move(*result.test));
        } else {
            problems = std::move(result.problems);
        }
    }
    if (!test.empty() && !opened) {
        std::fprintf(stderr, "%s\n%s", qt::refusalHeading(test).c_str(),
                     qt::problemLines(problems, problems.size()).c_str());
    }

    if (!qt::displayNamed()) {
        if (opened || test.empty()) {
            std::setlocale(LC_ALL, "");  // the toolkit, which would have set it, never starts
            std::fputs(qt::noDisplayMessage().c_str(), stderr);
        }
        return EXIT_FAILURE;
    }
    std::optional<qt::DisplayConnectionGuard> connecting(std::in_place);
    QApplication app(argc, argv);
    connecting.reset();
    if (!test.empty() && !opened) {
        qt::setApplicationIdentity();
        qt::refusalBox(test, problems)->exec();
        return EXIT_FAILURE;
    }
    std::optional<qt::Program> program;
    if (opened) {
        program.emplace(opened);
        // A picture that fails its whole check when first shown refuses the test as the opening
        // would have.
        program->onRefusedPicture([test](const content_set::Diagnostic& problem) {
            qt::refuseStartedTest(test, {problem});
        });
    } else {
        program.emplace(qt::Program::BuiltIn{builtIn});
    }
    program->mainWindow().show();
    return QApplication::exec();
}

}  // namespace miv::app
