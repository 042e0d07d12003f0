// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: the document's state mirrored into the widgets, and the items' commands.
#include "editor_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include "content_text_page.h"
#include "editor_texts.h"
#include "i18n.h"
#include "layout_limits.h"
#include "picture_chooser.h"
#include "program/program.h"

namespace miv::qt {

namespace {

// Lines are joined with '\n', with none after the last; an empty vector gives an empty text.
QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list.push_back(QString::fromStdString(line));
    }
    return list.join(QLatin1Char('\n'));
}

// Set only when the text differs, and with signals blocked, so showing the state is not sent back
// as an edit and the caret in matching text is left alone.
void setLineText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown) {
        const QSignalBlocker blocker(edit);
        edit->setText(shown);
    }
}

// Replaces the text only when it differs, so that the caret of the teacher typing stays.
void setLines(QPlainTextEdit* edit, const std::vector<std::string>& lines) {
    const QString shown = joined(lines);
    if (edit->toPlainText() != shown) {
        const QSignalBlocker blocker(edit);
        edit->setPlainText(shown);
    }
}

// A missing item is made and handed to the table, and its text is set only when it differs;
// showItems blocks the table's signals around these calls.
void setCell(QTableWidget* table, int row, int column, const std::string& text) {
    QTableWidgetItem* cell = table->item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        table->setItem(row, column, cell);
    }
    const QString shown = QString::fromStdString(text);
    if (cell->text() != shown) {
        cell->setText(shown);
    }
}

}  // namespace

// The application font is captured before anything changes it; endTrial puts it back after Try.
EditorWindow::EditorWindow(editor::OpenedForEditing opened, QWidget* parent)
    : QMainWindow(parent), ownFont_(QApplication::font()) {
    // "Try" sets the application font to the forms' font: the editor keeps its own.
    setFont(ownFont_);
    // The widgets, menus and connections come before setDocument, which uses the pages, the text
    // page and the Edit and Items menus.
    buildFields();
    buildMenus();
    connectEdits();
    statusBar();
    setDocument(std::move(opened));
    resize(900, 700);
    // Installed on the application, so the shortcut overrides of every widget pass through
    // eventFilter; the destructor removes it.
    qApp->installEventFilter(this);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The text of a test that does not read keeps its own undo, and so does a cell being edited:
    // its typing is no edit of the document until it is committed, and Ctrl+Z there takes that
    // typing back rather than a step the teacher does not see.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched)) &&
        !textPage_->isAncestorOf(static_cast<QWidget*>(watched)) &&
        !items_->viewport()->isAncestorOf(static_cast<QWidget*>(watched))) {
        // Here the event is a shortcut override for a widget inside this window, but outside the
        // text page and outside the table's viewport, where a cell's editor lives.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Shift+Z is caught as well as the platform's Undo and Redo sequences.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
            // Not taken by the field: the Edit menu's shortcut goes off.
            event->ignore();
            // Filtered out, the event never reaches the widget, which so cannot claim the keys for
            // its own undo.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

EditorWindow::~EditorWindow() {
    // Removed first, so no event raised while the window is destroyed reaches eventFilter.
    qApp->removeEventFilter(this);
    // The window's close, in QWidget's destructor, moves the focus (and commits a cell being
    // edited) after the document has gone: nothing may reach it any more.
    disconnect(qApp, nullptr, this, nullptr);
    // findChildren searches every descendant, so the signals of nested widgets to this window are
    // cut too, not only those of direct children.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
}

bool EditorWindow::showingText() const {
    return pages_->currentWidget() == textPage_;
}

void EditorWindow::setDocument(editor::OpenedForEditing opened) {
    opened_ = std::move(opened);
    textChanged_ = false;
    // Both flags start false for every test; readText sets mended_ again after calling this.
    mended_ = false;
    from_.reset();
    // A test that does not read still gets a document, of an empty state, so document_ is set
    // either way.
    document_ = std::make_unique<editor::TestDocument>(opened_.state.value_or(editor::TestState{}));
    // Every change of the document redraws the widgets and puts the check off until the edits
    // pause.
    document_->setObserver([this](const editor::Field&) {
        showState();
        scheduleCheck();
    });
    const bool fields = opened_.state.has_value();
    // The Edit and Items menus act on the fields.
    for (const char* menu : {"editMenu", "itemsMenu"}) {
        findChild<QMenu*>(QLatin1String(menu))->menuAction()->setEnabled(fields);
    }
    if (fields) {
        // from_ keeps the text, state and path that were opened, so a save can write them the same
        // way; a test that does not read has none until saveTo sets it.
        from_ = editor::WrittenFrom{opened_.contentText, *opened_.state, opened_.path};
        pages_->setCurrentIndex(0);
    } else {
        textPage_->setText(opened_.contentText);
        textPage_->showProblems(opened_.problems);
        pages_->setCurrentWidget(textPage_);
    }
    showState();
    selectItem(document_->state().items.empty() ? -1 : 0);
    // Checked at once, not after the pause, so the messages and the save actions are right from
    // the start.
    checkNow();
}

void EditorWindow::showState() {
    const editor::TestState& state = document_->state();
    setLineText(title_, state.title);
    setLineText(site_, state.siteAddress);
    setLines(instruction_, state.instruction);
    const content_set::Layout& layout = state.layout;
    const std::array<int, 5> twips{layout.width, layout.leftListLeft, layout.leftListWidth,
                                   layout.rightListLeft, layout.rightListWidth};
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        const QSignalBlocker blocker(layout_[i]);
        // Adding half a pixel's twips before the integer division rounds to the nearest pixel
        // instead of down.
        layout_[i]->setValue((twips[i] + miv::layout::kTwipsPerPixel / 2) /
                             miv::layout::kTwipsPerPixel);
    }
    showItems();
    setLines(unpaired_, state.unpaired);
    {
        const QSignalBlocker blocker(unpairedSide_);
        // Index 1 stands for unpaired items on the left, 0 for the right.
        unpairedSide_->setCurrentIndex(state.unpairedOnLeft ? 1 : 0);
    }
    showUndoState();
    updateTitle();
}

void EditorWindow::showItems() {
    const std::vector<editor::EditedItem>& items = document_->state().items;
    const QSignalBlocker blocker(items_);
    const int row = items_->currentRow();
    // currentColumn is -1 with no current cell; column 0 is used then.
    const int column = std::max(items_->currentColumn(), 0);
    items_->setRowCount(static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        setCell(items_, static_cast<int>(i), 0, items[i].left);
        setCell(items_, static_cast<int>(i), 1, items[i].right);
    }
    // Rows past the items are dropped; a current row now past the end moves to the last row,
    // keeping its column: with row 4 current and four items left, row 3. An empty table gets row
    // -1, so no item is current.
    if (row >= items_->rowCount()) {
        items_->setCurrentCell(items_->rowCount() - 1, column);
    }
    showItemDetails();
}

// -1 when there is no current row, and also for a row the document does not have.
int EditorWindow::currentItem() const {
    const int row = items_->currentRow();
    return row >= 0 && row < static_cast<int>(document_->state().items.size()) ? row : -1;
}

void EditorWindow::selectItem(int row, int column) {
    {
        const QSignalBlocker blocker(items_);
        // Blocked so moving the current cell runs no handler; the details and messages are
        // refreshed explicitly below.
        items_->setCurrentCell(row, column);
    }
    showItemDetails();
    showItemMessages();
}

void EditorWindow::showItemDetails() {
    const int row = currentItem();
    const bool any = row >= 0;
    explanation_->setEnabled(any);
    explained_->setEnabled(any);
    choosePicture_->setEnabled(any);
    for (const char* name : {"removeItem", "moveUp", "moveDown", "choosePicture"}) {
        if (QAction* act = action(name)) {
            act->setEnabled(any);
        }
    }
    // With no item, the detail widgets are emptied and disabled, the explained box unchecked and
    // no picture shown.
    if (!any) {
        setLines(explanation_, {});
        const QSignalBlocker blocker(explained_);
        explained_->setChecked(false);
        showPicture({});
        return;
    }
    const editor::EditedItem& item = document_->state().items[static_cast<std::size_t>(row)];
    setLines(explanation_, item.explanation);
    {
        const QSignalBlocker blocker(explained_);
        explained_->setChecked(item.explained);
    }
    // Up only below the first row, down only above the last: at row 0 of three, up is off and down
    // is on.
    action("moveUp")->setEnabled(row > 0);
    action("moveDown")->setEnabled(row + 1 < items_->rowCount());
    showPicture(item.picture);
}

void EditorWindow::showPicture(const editor::ItemPicture& picture) {
    removePicture_->setEnabled(!picture.empty());
    QPixmap pixmap;
    // The bytes of picture.normal are decoded; a picture whose bytes do not load leaves an empty
    // thumbnail without the "No picture" text.
    if (!picture.empty() &&
        pixmap.loadFromData(reinterpret_cast<const uchar*>(picture.normal->data()),
                            static_cast<int>(picture.normal->size()))) {
        // The thumbnail shows the picture's top-left corner, unscaled, as the learner sees it.
        thumbnail_->setPixmap(pixmap.copy(0, 0, thumbnail_->width(), thumbnail_->height()));
        thumbnail_->setAccessibleDescription(q(i18n::tr("The item has a picture")));
    } else {
        thumbnail_->setPixmap(QPixmap());
        // setPixmap and setText each clear the other, so the thumbnail never shows both.
        thumbnail_->setText(picture.empty() ? q(i18n::tr("No picture")) : QString());
        thumbnail_->setAccessibleDescription(q(i18n::tr("No picture")));
    }
}

void EditorWindow::showUndoState() {
    QAction* undo = action("undo");
    QAction* redo = action("redo");
    // An empty step name leaves plain Undo or Redo; otherwise the step is named in the menu text.
    const std::string undoText = document_->undoText();
    const std::string redoText = document_->redoText();
    undo->setText(q(undoText.empty() ? i18n::tr("&Undo") : i18n::tr("&Undo {1}", {undoText})));
    redo->setText(q(redoText.empty() ? i18n::tr("&Redo") : i18n::tr("&Redo {1}", {redoText})));
    undo->setEnabled(document_->canUndo());
    redo->setEnabled(document_->canRedo());
}

void EditorWindow::updateTitle() {
    // A test folder opened by its content.toml is named by its folder.
    QFileInfo file(QString::fromStdString(opened_.path));
    // A path ending in Fruit/content.toml is titled Fruit, one ending in fruit.miv keeps its file
    // name, and an empty path is titled New test.
    if (file.fileName() == QLatin1String("content.toml")) {
        file = QFileInfo(file.absolutePath());
    }
    const std::string name =
        opened_.path.empty() ? i18n::tr("New test") : file.fileName().toStdString();
    // The [*] shows a mark in the title while setWindowModified is true.
    setWindowTitle(q(i18n::tr("{1}[*] — MIV test editor", {name})));
    setWindowModified(modified());
}

void EditorWindow::addItem() {
    const int row = currentItem();
    // The item goes in after the current row, or at the end when no row is current: with three
    // items and row 1 current, at 2.
    const std::size_t at =
        row < 0 ? document_->state().items.size() : static_cast<std::size_t>(row) + 1;
    const std::size_t added = document_->addItem(at);
    selectItem(static_cast<int>(added), 0);
    items_->setFocus(Qt::ShortcutFocusReason);
    // The new item's left cell opens for typing at once.
    items_->editItem(items_->item(static_cast<int>(added), 0));
}

void EditorWindow::removeItem() {
    const int row = currentItem();
    if (row >= 0) {
        document_->removeItem(static_cast<std::size_t>(row));
        // The selection stays at the same row, or moves to the last row when the last one was
        // removed, keeping its column: with the table down to two rows, removing row 2 leaves row
        // 1 current; removing the only item leaves none.
        selectItem(std::min(row, items_->rowCount() - 1), std::max(items_->currentColumn(), 0));
    }
}

void EditorWindow::moveItem(int by) {
    const int row = currentItem();
    const int to = row + by;
    // A move past either end is ignored; after a move the selection follows the item to its new
    // row, in the same column.
    if (row < 0 || to < 0 || to >= items_->rowCount()) {
        return;
    }
    const int column = std::max(items_->currentColumn(), 0);
    document_->moveItem(static_cast<std::size_t>(row), static_cast<std::size_t>(to));
    selectItem(to, column);
}

void EditorWindow::choosePicture() {
    const int row = currentItem();
    if (row < 0) {
        return;
    }
    const std::optional<editor::ItemPicture> chosen = picture_chooser::choosePicture(
        this, document_->state().items[static_cast<std::size_t>(row)].picture);
    // No value means the chooser was cancelled, and nothing changes; a choice is one setPicture
    // edit of the document.
    if (chosen) {
        document_->setPicture(static_cast<std::size_t>(row), *chosen);
    }
}

void EditorWindow::removePicture() {
    const int row = currentItem();
    if (row >= 0) {
        // An empty ItemPicture takes the picture away, which showPicture shows as No picture with
        // the remove button off.
        document_->setPicture(static_cast<std::size_t>(row), editor::ItemPicture{});
    }
}

}  // namespace miv::qt
