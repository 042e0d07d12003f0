// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's checks on the test being edited: each message beside its field (a red line for an
// error, an amber one for a warning, also the field's accessible description, which a screen
// reader reads with it) and in the messages list, where activating one moves to its field. Errors
// block saving; warnings do not.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>

#include "editor_texts.h"
#include "editor_window.h"
#include "field_names.h"
#include "i18n.h"

namespace miv::qt {

namespace {

using editor::Field;
using editor::FieldMessage;

// Error and warning colours for the text beside the fields and for the rows of the messages list;
// the two tints are the backgrounds of table cells that have messages, with an error winning over
// a warning.
const QColor kErrorColour(0xB0, 0x00, 0x20);
const QColor kWarningColour(0x9A, 0x5B, 0x00);
const QColor kErrorTint(0xFF, 0xE0, 0xE0);
const QColor kWarningTint(0xFF, 0xF0, 0xC8);

// The messages of the fields that MATCHES picks, one a line; with PLACED, each says its field.
QString messagesWhere(const std::vector<FieldMessage>& messages, bool placed,
                      const std::function<bool(const Field&)>& matches, bool* anyError) {
    // anyError starts false on each call and turns true at the first matching error, so one error
    // among warnings colours the whole text as an error: a title with a warning and an error gives
    // two lines and anyError true.
    QStringList lines;
    *anyError = false;
    for (const FieldMessage& message : messages) {
        if (matches(message.field)) {
            // Placed text comes from placedMessage; unplaced, a warning is prefixed with "warning:
            // " and an error stands bare, which suits a label beside its one field.
            lines.push_back(q(placed            ? placedMessage(message)
                              : message.warning ? miv::i18n::tr("warning: {1}", {message.message})
                                                : message.message));
            *anyError = *anyError || !message.warning;
        }
    }
    // Empty when nothing matches, which hides a label in showBeside and clears an accessible
    // description.
    return lines.join(QLatin1Char('\n'));
}

// An empty text hides the label and clears the field's description, and then the error flag
// changes nothing that shows.
void showBeside(QWidget* field, QLabel* label, const QString& text, bool error) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, error ? kErrorColour : kWarningColour);
    label->setPalette(palette);
    field->setAccessibleDescription(text);
}

// A negative line goes to the first block; a line past the last block gives an invalid block, and
// the caret stays where it was while the focus still moves.
void moveToLine(QPlainTextEdit* edit, int line) {
    const QTextBlock block = edit->document()->findBlockByNumber(std::max(line, 0));
    if (block.isValid()) {
        edit->setTextCursor(QTextCursor(block));
    }
    edit->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Starting a running timer starts it again, so each edit puts the check off until the edits pause.
void EditorWindow::scheduleCheck() {
    checkTimer_->start();
}

// The pending check is stopped so it does not run again after this one. While the text page shows
// there are no fields to check: the result is empty, and showingText, not errors, blocks saving.
// checks_ is set before showMessages and updateSaving, which both read it.
void EditorWindow::checkNow() {
    checkTimer_->stop();
    checks_ = showingText() ? editor::CheckResult{} : editor::checkState(document_->state());
    showMessages();
    updateSaving();
}

void EditorWindow::showMessages() {
    const std::vector<FieldMessage>& all = checks_.messages;
    // Each messagesWhere call resets error, so it always holds the answer of the call just made.
    bool error = false;
    QString text = messagesWhere(
        all, false, [](const Field& f) { return f.kind == Field::Kind::Title; }, &error);
    showBeside(title_, titleMessage_, text, error);
    text = messagesWhere(
        all, false, [](const Field& f) { return f.kind == Field::Kind::SiteAddress; }, &error);
    showBeside(site_, siteMessage_, text, error);
    text = messagesWhere(
        all, true, [](const Field& f) { return f.kind == Field::Kind::Instruction; }, &error);
    showBeside(instruction_, instructionMessage_, text, error);
    text = messagesWhere(
        all, true, [](const Field& f) { return f.kind == Field::Kind::Layout; }, &error);
    showBeside(layout_[0], layoutMessage_, text, error);
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        const int line = static_cast<int>(i);
        layout_[i]->setAccessibleDescription(messagesWhere(
            all, false,
            [line](const Field& f) { return f.kind == Field::Kind::Layout && f.line == line; },
            &error));
    }
    text = messagesWhere(
        all, true, [](const Field& f) { return f.kind == Field::Kind::Unpaired; }, &error);
    showBeside(unpaired_, unpairedMessage_, text, error);

    // Each cell of the table says its own messages: tinted, as its tool tip and to screen readers.
    {
        // Changing an item's tool tip, data or background makes the table emit itemChanged;
        // blocked, these are not taken for the teacher's typing in a cell.
        const QSignalBlocker blocker(items_);
        for (int row = 0; row < items_->rowCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                // Column 0 holds the left side and column 1 the right; a cell matches the messages
                // whose item is its row.
                const Field::Kind kind = column == 0 ? Field::Kind::Left : Field::Kind::Right;
                const QString cellText = messagesWhere(
                    all, false,
                    [row, kind](const Field& f) { return f.kind == kind && f.item == row; },
                    &error);
                // A cell that was never filled has no item and is skipped.
                if (QTableWidgetItem* cell = items_->item(row, column)) {
                    cell->setToolTip(cellText);
                    cell->setData(Qt::AccessibleDescriptionRole, cellText);
                    // Tinted behind the text: an empty cell shows it too.
                    cell->setBackground(
                        cellText.isEmpty() ? QBrush() : QBrush(error ? kErrorTint : kWarningTint));
                }
            }
        }
    }
    showItemMessages();

    // The list is rebuilt whole on every check: one row per message, in the order the checks gave
    // them, each saying its field.
    messages_->clear();
    for (const FieldMessage& message : all) {
        auto* row = new QListWidgetItem(q(placedMessage(message)), messages_);
        row->setForeground(message.warning ? kWarningColour : kErrorColour);
    }
}

// With no current item (row -1) both texts are empty, which hides the label beside the table. The
// label gathers the messages of the current row's sides, explanation, explained box and picture,
// each saying its field.
void EditorWindow::showItemMessages() {
    const int row = currentItem();
    bool error = false;
    const QString text =
        row < 0
            ? QString()
            : messagesWhere(
                  checks_.messages, true,
                  [row](const Field& f) {
                      return f.item == row &&
                             (f.kind == Field::Kind::Left || f.kind == Field::Kind::Right ||
                              f.kind == Field::Kind::Explanation ||
                              f.kind == Field::Kind::Explained || f.kind == Field::Kind::Picture);
                  },
                  &error);
    showBeside(items_, itemMessages_, text, error);
    // The explanation box's description keeps only its own messages, unplaced, since a screen
    // reader reads them with that box.
    const QString explanationText =
        row < 0 ? QString()
                : messagesWhere(
                      checks_.messages, false,
                      [row](const Field& f) {
                          return f.item == row && f.kind == Field::Kind::Explanation;
                      },
                      &error);
    explanation_->setAccessibleDescription(explanationText);
}

// Kinds that belong to an item select its row first, so the details show that item; text boxes
// also put the caret on field.line.
void EditorWindow::focusField(const Field& field) {
    switch (field.kind) {
        case Field::Kind::Title:
            title_->setFocus(Qt::OtherFocusReason);
            break;
        case Field::Kind::SiteAddress:
            site_->setFocus(Qt::OtherFocusReason);
            break;
        case Field::Kind::Instruction:
            moveToLine(instruction_, field.line);
            break;
        case Field::Kind::Layout:
            // Clamped to the five boxes: a line of 7 goes to box 4, a line of -1 to box 0.
            layout_[static_cast<std::size_t>(std::clamp(field.line, 0, 4))]->setFocus(
                Qt::OtherFocusReason);
            break;
        case Field::Kind::Left:
        case Field::Kind::Right:
            selectItem(field.item, field.kind == Field::Kind::Left ? 0 : 1);
            items_->setFocus(Qt::OtherFocusReason);
            break;
        case Field::Kind::Explanation:
            selectItem(field.item);
            moveToLine(explanation_, field.line);
            break;
        case Field::Kind::Explained:
            selectItem(field.item);
            explained_->setFocus(Qt::OtherFocusReason);
            break;
        case Field::Kind::Picture:
            selectItem(field.item);
            choosePicture_->setFocus(Qt::OtherFocusReason);
            break;
        case Field::Kind::Unpaired:
            moveToLine(unpaired_, field.line);
            break;
        // No widget stands for these kinds, so the focus stays where it is.
        case Field::Kind::Spare:
        case Field::Kind::Test:
            break;
    }
}

// Warnings leave the actions on; only the text page or an error turns off Save, both kinds of Save
// as, and Try.
void EditorWindow::updateSaving() {
    const bool blocked = showingText() || checks_.hasErrors();
    for (const char* name : {"save", "saveFolder", "saveTestFile", "try"}) {
        action(name)->setEnabled(!blocked);
    }
    if (showingText()) {
        statusBar()->showMessage(q(miv::i18n::tr(
            "Saving waits until the test reads: mend the text where the problems say.")));
    } else if (checks_.hasErrors()) {
        statusBar()->showMessage(q(miv::i18n::tr(
            "The test cannot be saved or tried while it has errors: see the messages below.")));
    } else {
        // saveTo shows its "Saved" message after calling checkNow, so this clearing does not wipe
        // it.
        statusBar()->clearMessage();
    }
}

}  // namespace miv::qt
