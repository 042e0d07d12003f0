// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_program.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "program/application_identity.h"
#include "program/display_connection.h"
#include "program/program.h"
#include "test_reader.h"

namespace miv::app {

namespace {

// The message box shows this many problems at most; standard error gets every one.
constexpr std::size_t kProblemsShown = 12;

std::string problemList(const std::vector<content_set::Diagnostic>& problems, std::size_t most) {
    std::string list;
    for (std::size_t i = 0; i < problems.size() && i < most; ++i) {
        list += content_set::format(problems[i]) + "\n";
    }
    if (problems.size() > most) {
        list += "… и още " + std::to_string(problems.size() - most) + "\n";
    }
    return list;
}

void showProblems(const std::string& heading,
                  const std::vector<content_set::Diagnostic>& problems) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("MIV"), QString::fromStdString(heading),
                    QMessageBox::Ok);
    box.setInformativeText(QString::fromStdString(problemList(problems, kProblemsShown)));
    box.exec();
}

}  // namespace

int startProgram(int argc, char* argv[], const std::string& test) {
    std::shared_ptr<const content_set::OpenedTest> opened;
    std::vector<content_set::Diagnostic> problems;
    if (!test.empty()) {
        content_set::OpenResult result = content_set::openTest(test);
        if (result.test) {
            opened = std::make_shared<const content_set::OpenedTest>(std::move(*result.test));
        } else {
            problems = std::move(result.problems);
        }
    }
    const std::string heading = "Тестът „" + test + "“ не може да бъде отворен:";
    if (!test.empty() && !opened) {
        std::fprintf(stderr, "%s\n%s", heading.c_str(),
                     problemList(problems, problems.size()).c_str());
    }

    if (!qt::displayNamed()) {
        if (opened || test.empty()) {
            std::fputs(qt::kNoDisplayMessage, stderr);
        }
        return EXIT_FAILURE;
    }
    std::optional<qt::DisplayConnectionGuard> connecting(std::in_place);
    QApplication app(argc, argv);
    connecting.reset();
    if (!test.empty() && !opened) {
        qt::setApplicationIdentity();
        showProblems(heading, problems);
        return EXIT_FAILURE;
    }
    std::optional<qt::Program> program;
    if (opened) {
        program.emplace(opened);
    } else {
        program.emplace();
    }
    program->mainWindow().show();
    return QApplication::exec();
}

}  // namespace miv::app
