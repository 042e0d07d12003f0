// SPDX-License-Identifier: GPL-3.0-or-later
// "Try": the test being edited, unsaved, played in the player's own main window exactly as a
// learner gets it from the saved test. The editor stays on screen but disabled meanwhile: the
// teacher sees what is being tried beside the learner's window, and cannot change the test under
// it. Ending the learner's window (its "Exit" or its close box) comes back to the editor instead
// of ending the program.
#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include "editor_texts.h"
#include "editor_window.h"
#include "i18n.h"
#include "program/program.h"

namespace miv::qt {

void EditorWindow::tryTest() {
    if (trial_) {
        trial_->mainWindow().activateWindow();
        return;
    }
    checkNow();
    const std::shared_ptr<const content_set::OpenedTest> test =
        showingText() ? nullptr : editor::openForTrying(document_->state());
    if (!test) {
        statusBar()->showMessage(
            q(miv::i18n::tr("The test cannot be tried while it has errors: see the messages "
                            "below.")));
        return;
    }
    trial_ = std::make_unique<Program>(test);
    // Called from the learner's window's own event: it goes once that event has returned.
    trial_->onEnd([this] { QTimer::singleShot(0, this, &EditorWindow::endTrial); });
    setEnabled(false);
    trial_->mainWindow().show();
    trial_->mainWindow().activateWindow();
}

void EditorWindow::endTrial() {
    trial_.reset();
    // The learner's window set the forms' font for the whole application: the editor's dialogs
    // take the editor's again.
    QApplication::setFont(ownFont_);
    setEnabled(true);
    activateWindow();
    raise();
}

}  // namespace miv::qt
