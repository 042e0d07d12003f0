// SPDX-License-Identifier: GPL-3.0-or-later
#include "attempt.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "forms/main/miv.h"
#include "learner_name_window.h"

namespace miv::results {

namespace {

// The learner reads it once the handler that wrote the record has returned, in a box a screen
// reader announces; the test goes on behind it.
void tellLearner(QWidget* window, const std::string& message) {
    // The window may be gone before the timer fires; QPointer then reads null and the box opens
    // with no parent and no title.
    QPointer<QWidget> parent(window);
    // A zero timeout defers the box to the event loop, so it opens only after the handler that
    // called here has returned.
    QTimer::singleShot(0, [parent, message] {
        auto* box =
            new QMessageBox(QMessageBox::Warning, parent ? parent->windowTitle() : QString(),
                            QString::fromStdString(message), QMessageBox::Ok, parent);
        box->setObjectName("resultsProblem");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });
}

// With no '/', rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
std::string fileName(const std::string& test) {
    return test.substr(test.rfind('/') + 1);
}

}  // namespace

Attempt beginAttempt(MIV& form, QWidget& window, const std::string& test,
                     const std::string& folder) {
    Attempt attempt;
    // A folder problem ends here with a null keeper and closed still false, so the test runs
    // without a record.
    const std::string problem = folderProblem(folder);
    if (!problem.empty()) {
        tellLearner(&window, problem);
        return attempt;
    }
    const std::optional<std::string> learner = askLearnerName(window);
    if (!learner) {
        attempt.closed = true;
        return attempt;
    }
    Record start;
    start.learner = *learner;
    start.testTitle = form.content().Danni[kTitleAndLayout].entry(kTitle);
    start.testFile = test.empty() ? std::string() : fileName(test);
    start.testSha256 = test.empty() ? std::string() : testHash(test);
    attempt.keeper = std::make_unique<RecordKeeper>(
        folder, std::move(start),
        [target = &window](const std::string& message) { tellLearner(target, message); });
    // The form gets only a plain pointer, so the returned Attempt must be kept for as long as the
    // form may grade.
    form.setGradingObserver(attempt.keeper.get());
    attempt.keeper->begin();
    return attempt;
}

}  // namespace miv::results
