// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/refusal_box.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "i18n.h"

namespace miv::qt {

using miv::i18n::tr;

std::string refusalHeading(const std::string& test) {
    // Control characters in the test's name are escaped before the name goes into the heading.
    return tr("The test '{1}' cannot be opened:", {content_set::escapeControls(test)});
}

std::string problemLines(const std::vector<content_set::Diagnostic>& problems, std::size_t most) {
    std::string lines;
    // Stops at the smaller of the count and MOST: with MOST 12 and 15 problems, problems 1 to 12
    // are listed, then "… and 3 more".
    for (std::size_t i = 0; i < problems.size() && i < most; ++i) {
        lines += content_set::format(problems[i]) + "\n";
    }
    // When MOST is at least the count, as refuseStartedTest passes it, no counting line is added.
    if (problems.size() > most) {
        lines += tr("… and {1} more", {std::to_string(problems.size() - most)}) + "\n";
    }
    return lines;
}

std::unique_ptr<QMessageBox> refusalBox(const std::string& test,
                                        const std::vector<content_set::Diagnostic>& problems) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("MIV"),
                                             QString::fromStdString(refusalHeading(test)),
                                             QMessageBox::Ok);
    box->setInformativeText(QString::fromStdString(problemLines(problems, kProblemsShown)));
    return box;
}

void refuseStartedTest(const std::string& test,
                       const std::vector<content_set::Diagnostic>& problems) {
    // Standard error gets every problem, because most is the full count here.
    std::fprintf(stderr, "%s\n%s", refusalHeading(test).c_str(),
                 problemLines(problems, problems.size()).c_str());
    const std::unique_ptr<QMessageBox> box = refusalBox(test, problems);
    // exec blocks in its own event loop until the box is answered.
    box->exec();
    // The focus leaves the box while it is whole: a focus change during its destruction would
    // have the program's focus ring search a window whose children are being deleted.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == box.get()) {
        focused->clearFocus();
    }
    // Asks the main event loop to end with status 1; this function still returns to its caller
    // first.
    QApplication::exit(EXIT_FAILURE);
}

}  // namespace miv::qt
