// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu: a new test, opening one, saving it where it came from or as a folder or a test
// file, and closing with the question about unsaved changes. The text page of a test that does
// not read is read again after a pause; once it reads, the fields take over.
#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include "content_text_page.h"
#include "editor_texts.h"
#include "editor_window.h"
#include "i18n.h"
#include "program/program.h"

namespace miv::qt {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool EditorWindow::modified() const {
    return showingText() ? textChanged_ : mended_ || document_->modified();
}

void EditorWindow::newTest() {
    if (keepOrDropChanges()) {
        setDocument(editor::openForEditing(std::string()));
    }
}

void EditorWindow::openTest() {
    if (!keepOrDropChanges()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, q(i18n::tr("Open a test")), QString(),
        q(i18n::tr("Tests (*.miv content.toml);;Test files (*.miv);;Test folders (content.toml)")));
    if (!path.isEmpty()) {
        setDocument(editor::openForEditing(path.toStdString()));
    }
}

bool EditorWindow::save() {
    if (opened_.path.empty()) {
        return saveAsFolder();
    }
    if (opened_.packed) {
        return saveTo(opened_.path, true);
    }
    // A test opened by its content.toml is saved as the folder around it.
    std::string folder = opened_.path;
    if (endsWith(folder, "content.toml")) {
        folder = QFileInfo(QString::fromStdString(folder)).absolutePath().toStdString();
    }
    return saveTo(folder, false);
}

bool EditorWindow::saveAsFolder() {
    const QString folder =
        QFileDialog::getSaveFileName(this, q(i18n::tr("Save as a test folder")), QString(),
                                     QString(), nullptr, QFileDialog::ShowDirsOnly);
    return !folder.isEmpty() && saveTo(folder.toStdString(), false);
}

bool EditorWindow::saveAsTestFile() {
    QString file = QFileDialog::getSaveFileName(this, q(i18n::tr("Save as a test file")), QString(),
                                                q(i18n::tr("Test files (*.miv)")));
    if (file.isEmpty()) {
        return false;
    }
    if (!file.endsWith(QLatin1String(".miv"))) {
        file += QLatin1String(".miv");
    }
    return saveTo(file.toStdString(), true);
}

bool EditorWindow::saveTo(const std::string& path, bool packed) {
    checkNow();
    if (checks_.hasErrors() || showingText()) {
        QMessageBox::warning(
            this, q(i18n::tr("The test was not saved")),
            q(i18n::tr("The test has errors: mend what the messages say, then save.")));
        return false;
    }
    const std::vector<std::string> problems =
        packed ? editor::saveTestFile(document_->state(), path, from_)
               : editor::saveFolder(document_->state(), path, from_);
    if (!problems.empty()) {
        QStringList lines;
        for (const std::string& problem : problems) {
            lines.push_back(q(problem));
        }
        QMessageBox::warning(this, q(i18n::tr("The test was not saved")),
                             lines.join(QLatin1Char('\n')));
        return false;
    }
    document_->markSaved();
    mended_ = false;
    opened_.path = path;
    opened_.packed = packed;
    // The next save writes over this one, and keeps the comments as they now stand there.
    const editor::OpenedForEditing written = editor::openForEditing(path);
    if (written.state) {
        from_ = editor::WrittenFrom{written.contentText, *written.state, path};
    }
    statusBar()->showMessage(q(i18n::tr("Saved: {1}", {path})), 5000);
    updateTitle();
    return true;
}

bool EditorWindow::keepOrDropChanges() {
    if (!modified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, q(i18n::tr("Unsaved changes")),
                    q(i18n::tr("The test has changes that are not saved. Save them?")),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    box.button(QMessageBox::Save)->setText(q(i18n::tr("&Save")));
    box.button(QMessageBox::Discard)->setText(q(i18n::tr("&Discard")));
    box.button(QMessageBox::Cancel)->setText(q(i18n::tr("Cancel")));
    const int answer = box.exec();
    // The focus ring follows the focus out of a window being destroyed by searching the window's
    // children, which are half gone by then: the box's button lets go of the focus first.
    if (QWidget* focused = box.focusWidget()) {
        focused->clearFocus();
    }
    switch (answer) {
        case QMessageBox::Save:
            return save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (trial_) {
        // The test being tried ends first: its window is where the teacher should look.
        trial_->mainWindow().activateWindow();
        event->ignore();
        return;
    }
    if (keepOrDropChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void EditorWindow::textEdited() {
    textChanged_ = true;
    updateTitle();
    readTimer_->start();
}

void EditorWindow::readText() {
    editor::OpenedForEditing read = editor::readEditedText(opened_, textPage_->text());
    if (!read.state) {
        textPage_->showProblems(read.problems);
        return;
    }
    // It reads: the fields take over, the text mended here not yet saved.
    const std::string text = textPage_->text();
    editor::OpenedForEditing mended = opened_;
    mended.state = read.state;
    mended.contentText = text;
    mended.problems = read.problems;
    setDocument(std::move(mended));
    mended_ = true;
    updateTitle();
}

}  // namespace miv::qt
