// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the editor window as a teacher does: the window shown and active, a cell of the items
// table typed into through its own editor, and the modal dialogs the window opens answered.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor_window.h"
#include "test_files.h"

namespace editor_driving {

inline editor::OpenedForEditing opened(const editor::TestState& state) {
    editor::OpenedForEditing result;
    result.state = state;
    return result;
}

// The window shown and active, so that focus and shortcuts work as on a desktop.
class ShownEditor {
  public:
    explicit ShownEditor(const editor::TestState& state) : ShownEditor(opened(state)) {}
    explicit ShownEditor(const editor::OpenedForEditing& test) : window(test) {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    miv::qt::EditorWindow window;
};

// Commits TEXT (QTest types Latin-1 only) into the open cell editor of TABLE.
inline void commitCellEditor(QTableWidget* table, const QString& text) {
    // The editors of cells committed before wait hidden for their deletion: the open one shows.
    QLineEdit* line = nullptr;
    for (QLineEdit* editor : table->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            line = editor;
        }
    }
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    // The delegate commits the cell from the event loop.
    QCoreApplication::processEvents();
}

// Commits TEXT into the items table's cell at ROW, COLUMN, opened with F2.
inline void typeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    commitCellEditor(table, text);
}

// Answers the modal dialogs the window opens while it lives: a file dialog with the file FILE()
// names, any other dialog with OK after ONDIALOG has had it; a message box is an answer the
// teacher did not expect, recorded in messageBoxes and closed.
class DialogAnswerer {
  public:
    std::function<QString()> file;
    std::function<void(QDialog&)> onDialog;
    int fileDialogs = 0;
    int dialogs = 0;
    QStringList messageBoxes;

    DialogAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

  private:
    void answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            messageBoxes.push_back(box->text());
            box->reject();
        } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            ++fileDialogs;
            const QString name = file ? file() : QString();
            if (name.isEmpty()) {
                files->reject();
            } else {
                files->selectFile(name);
                // QFileDialog's own accept, which checks the file as its Open or Save button does.
                dialog->accept();
            }
        } else {
            ++dialogs;
            if (onDialog) {
                onDialog(*dialog);
            }
            dialog->accept();
        }
    }
    QTimer timer_;
};

}  // namespace editor_driving
