// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's widgets, menus and connections: each widget's signal of a teacher's action
// makes one edit of the document.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "cell_delegate.h"
#include "content_text_page.h"
#include "editor_texts.h"
#include "editor_window.h"
#include "i18n.h"
#include "layout_limits.h"

namespace miv::qt {

namespace {

// A label for FIELD with a mnemonic, read by screen readers as the field's name.
QLabel* labelFor(QWidget* field, const std::string& text, QWidget* parent) {
    // The label's text keeps its '&' so the next letter becomes the mnemonic, and setBuddy makes
    // that mnemonic move focus to FIELD rather than to the label.
    auto* label = new QLabel(q(text), parent);
    label->setBuddy(field);
    // The accessible name drops every '&' and one trailing colon, so "&Title:" is read as "Title"
    // and "Ite&ms (left and right text of each pair):" as "Items (left and right text of each
    // pair)".
    QString name = q(text);
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    field->setAccessibleName(name);
    return label;
}

// The red or amber line under a field: empty and hidden while the field has nothing to say.
QLabel* messageLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // The text can be selected with the mouse but not edited, so a teacher can copy a message.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

// A field of texts, one a line: lines are never wrapped, so that what looks like a line is one.
QPlainTextEdit* linesEdit(QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next field instead of typing a tab character, so a keyboard user is
    // never stuck inside a multi-line field.
    edit->setTabChangesFocus(true);
    edit->setUndoRedoEnabled(false);  // the document's undo
    return edit;
}

// An empty field gives no lines rather than one empty line, while empty lines inside the text are
// kept: "a\n\nb" gives "a", "", "b", and "a\n" gives "a", "".
std::vector<std::string> lines(const QPlainTextEdit* edit) {
    std::vector<std::string> result;
    const QString text = edit->toPlainText();
    if (text.isEmpty()) {
        return result;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        result.push_back(line.toStdString());
    }
    return result;
}

// The layout's fields in pixels: the window's width, the two lists' left edges and widths.
struct PixelRange {
    // The lowest and highest value a layout spin box allows, in pixels.
    int least;
    int most;
};
// Rounds up, so the least pixel value shown never falls below the minimum in twips. With 15 twips
// a pixel, for instance, a 100-twip minimum gives 7 pixels (105 twips), not 6 (90 twips).
constexpr int pixels(int twips) {
    return (twips + miv::layout::kTwipsPerPixel - 1) / miv::layout::kTwipsPerPixel;
}
// The entries follow the same order as layout_, the label names in buildLayoutFields and the field
// pointers in connectEdits: width, left list's edge, left list's width, right list's edge, right
// list's width. The two left edges may be 0, while the window width and the two list widths have
// minimums.
constexpr std::array<PixelRange, 5> kLayoutRanges{{
    {pixels(miv::layout::kMinWindowWidth), miv::layout::kMaxWindowWidth / 15},
    {0, miv::layout::kMaxWindowWidth / 15},
    {pixels(miv::layout::kMinListWidth), miv::layout::kMaxWindowWidth / 15},
    {0, miv::layout::kMaxWindowWidth / 15},
    {pixels(miv::layout::kMinListWidth), miv::layout::kMaxWindowWidth / 15},
}};

}  // namespace

// Builds two pages on pages_. The fields page is added first, so it has index 0, and textPage_ has
// index 1. connectEdits connects to the widgets made here and in the build helpers, so it has to
// run after this. The splitter stacks the title and layout row, the items and details row, and the
// unpaired texts.
void EditorWindow::buildFields() {
    pages_ = new QStackedWidget(this);
    auto* fields = new QWidget(pages_);
    auto* column = new QVBoxLayout(fields);
    auto* upper = new QSplitter(Qt::Vertical, fields);
    auto* top = new QWidget(upper);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addWidget(buildGeneralFields(), 3);
    topRow->addWidget(buildLayoutFields(), 1);
    auto* middle = new QWidget(upper);
    auto* middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    middleRow->addWidget(buildItems(), 3);
    middleRow->addWidget(buildItemDetails(), 2);
    upper->addWidget(top);
    upper->addWidget(middle);
    upper->addWidget(buildUnpaired());
    // Of the splitter's three panes, only the middle one with the items table gets a stretch
    // factor, so it takes the spare height.
    upper->setStretchFactor(1, 3);
    column->addWidget(upper, 1);

    messages_ = new QListWidget(fields);
    // The messages list is capped at six lines of the window's font, so the fields above keep most
    // of the height.
    messages_->setMaximumHeight(fontMetrics().lineSpacing() * 6);
    column->addWidget(labelFor(messages_, i18n::tr("Messa&ges:"), fields));
    column->addWidget(messages_);

    textPage_ = new ContentTextPage(pages_);
    pages_->addWidget(fields);
    pages_->addWidget(textPage_);
    setCentralWidget(pages_);

    // Both timers are single-shot, and calling start() again restarts the 300 ms wait. A burst of
    // starts therefore runs checkNow or readText once, 300 ms after the last start.
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(300);
    connect(checkTimer_, &QTimer::timeout, this, &EditorWindow::checkNow);
    readTimer_ = new QTimer(this);
    readTimer_->setSingleShot(true);
    readTimer_->setInterval(300);
    connect(readTimer_, &QTimer::timeout, this, &EditorWindow::readText);
}

// Each field is followed by a row with an empty label that holds the field's message line, so the
// message sits directly under the field in the same column.
QWidget* EditorWindow::buildGeneralFields() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    title_ = new QLineEdit(box);
    titleMessage_ = messageLabel(box);
    form->addRow(labelFor(title_, i18n::tr("&Title:"), box), title_);
    form->addRow(QString(), titleMessage_);
    site_ = new QLineEdit(box);
    siteMessage_ = messageLabel(box);
    form->addRow(labelFor(site_, i18n::tr("&Site address:"), box), site_);
    form->addRow(QString(), siteMessage_);
    instruction_ = linesEdit(box);
    instruction_->setMaximumHeight(fontMetrics().lineSpacing() * 6);
    instructionMessage_ = messageLabel(box);
    form->addRow(labelFor(instruction_, i18n::tr("I&nstruction (a line each):"), box),
                 instruction_);
    form->addRow(QString(), instructionMessage_);
    return box;
}

// Each spin box gets its range and label from the entries with the same index in kLayoutRanges and
// names.
QWidget* EditorWindow::buildLayoutFields() {
    auto* box = new QGroupBox(q(i18n::tr("Layout, in pixels")), this);
    auto* form = new QFormLayout(box);
    const std::array<std::string, 5> names{
        i18n::tr("Window &width:"), i18n::tr("&Left list's left edge:"),
        i18n::tr("Left list's wi&dth:"), i18n::tr("&Right list's left edge:"),
        i18n::tr("Right list's widt&h:")};
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        layout_[i] = new QSpinBox(box);
        layout_[i]->setRange(kLayoutRanges[i].least, kLayoutRanges[i].most);
        form->addRow(labelFor(layout_[i], names[i], box), layout_[i]);
    }
    layoutMessage_ = messageLabel(box);
    // A row added with a widget alone spans both columns, so the layout message sits under all
    // five boxes.
    form->addRow(layoutMessage_);
    return box;
}

QWidget* EditorWindow::buildItems() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    items_ = new QTableWidget(0, 2, box);
    items_->setHorizontalHeaderLabels({q(i18n::tr("Left")), q(i18n::tr("Right"))});
    items_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    items_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With tab key navigation off, Tab leaves the table instead of walking through its cells.
    items_->setTabKeyNavigation(false);
    items_->setItemDelegate(new CellDelegate(items_));
    column->addWidget(
        labelFor(items_, i18n::tr("Ite&ms (left and right text of each pair):"), box));
    column->addWidget(items_);
    // Each button is named after its action with "Button" added, and a click triggers the menu
    // action with that name. The button and the menu item therefore run the same handler.
    auto* buttons = new QHBoxLayout;
    for (const auto& [name, text] :
         {std::pair<const char*, std::string>{"addItem", i18n::tr("&Add")},
          {"removeItem", i18n::tr("Remo&ve")},
          {"moveUp", i18n::tr("Move &up")},
          {"moveDown", i18n::tr("Move d&own")}}) {
        auto* button = new QPushButton(q(text), box);
        button->setObjectName(QLatin1String(name) + QLatin1String("Button"));
        buttons->addWidget(button);
        // Copied into a plain variable because a lambda cannot capture a structured binding before
        // C++20. The string literal it points to lives for the whole program.
        const char* actionName = name;
        connect(button, &QPushButton::clicked, this, [this, actionName] {
            // The action is looked up at click time, so buildMenus only has to have run before the
            // first click. If no action has the name, the click does nothing.
            if (QAction* act = action(actionName)) {
                act->trigger();
            }
        });
    }
    buttons->addStretch();
    column->addLayout(buttons);
    return box;
}

QWidget* EditorWindow::buildItemDetails() {
    auto* box = new QGroupBox(q(i18n::tr("Selected item")), this);
    auto* column = new QVBoxLayout(box);
    itemMessages_ = messageLabel(box);
    column->addWidget(itemMessages_);
    explanation_ = linesEdit(box);
    column->addWidget(labelFor(explanation_, i18n::tr("Ex&planation (a line each):"), box));
    column->addWidget(explanation_, 1);
    explained_ = new QCheckBox(q(i18n::tr("Offered &by \"Обясни\"")), box);
    // The accessible name is set apart from the visible text, so a screen reader says "Explained"
    // rather than the longer label.
    explained_->setAccessibleName(q(i18n::tr("Explained")));
    column->addWidget(explained_);
    auto* pictureRow = new QHBoxLayout;
    thumbnail_ = new QLabel(box);
    // The twip sizes are turned into pixels with integer division, which rounds down.
    thumbnail_->setFixedSize(miv::layout::kThumbnailWidth / miv::layout::kTwipsPerPixel,
                             miv::layout::kThumbnailHeight / miv::layout::kTwipsPerPixel);
    thumbnail_->setFrameShape(QFrame::StyledPanel);
    thumbnail_->setAccessibleName(q(i18n::tr("Picture")));
    pictureRow->addWidget(thumbnail_);
    auto* pictureButtons = new QVBoxLayout;
    choosePicture_ = new QPushButton(q(i18n::tr("Pic&k a picture…")), box);
    removePicture_ = new QPushButton(q(i18n::tr("Remove pi&cture")), box);
    pictureButtons->addWidget(choosePicture_);
    pictureButtons->addWidget(removePicture_);
    pictureButtons->addStretch();
    pictureRow->addLayout(pictureButtons);
    pictureRow->addStretch();
    column->addLayout(pictureRow);
    return box;
}

QWidget* EditorWindow::buildUnpaired() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    unpaired_ = linesEdit(box);
    unpairedSide_ = new QComboBox(box);
    // The order of these two entries matters: connectEdits reads index 1 as "on the left", so
    // swapping them would reverse the setting.
    unpairedSide_->addItem(q(i18n::tr("on the right")));
    unpairedSide_->addItem(q(i18n::tr("on the left")));
    row->addWidget(labelFor(unpaired_, i18n::tr("Te&xts without a pair (a line each):"), box));
    row->addStretch();
    row->addWidget(labelFor(unpairedSide_, i18n::tr("Where the&y show:"), box));
    row->addWidget(unpairedSide_);
    column->addLayout(row);
    column->addWidget(unpaired_);
    unpairedMessage_ = messageLabel(box);
    column->addWidget(unpairedMessage_);
    return box;
}

QAction* EditorWindow::addAction(QMenu* menu, const char* name, const std::string& text,
                                 const QKeySequence& keys) {
    auto* act = menu->addAction(q(text));
    // The object name is what action() and the item buttons use to find this action.
    act->setObjectName(QLatin1String(name));
    // An empty key sequence leaves the action without a shortcut.
    if (!keys.isEmpty()) {
        act->setShortcut(keys);
    }
    return act;
}

QAction* EditorWindow::action(const char* name) const {
    // Searches the window's children by object name and returns nullptr when none matches.
    return findChild<QAction*>(QLatin1String(name));
}

void EditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(q(i18n::tr("&File")));
    connect(addAction(file, "new", i18n::tr("&New"), QKeySequence::New), &QAction::triggered, this,
            &EditorWindow::newTest);
    connect(addAction(file, "open", i18n::tr("&Open…"), QKeySequence::Open), &QAction::triggered,
            this, &EditorWindow::openTest);
    file->addSeparator();
    connect(addAction(file, "save", i18n::tr("&Save"), QKeySequence::Save), &QAction::triggered,
            this, [this] { save(); });
    connect(addAction(file, "saveFolder", i18n::tr("Save as &folder…"), QKeySequence()),
            &QAction::triggered, this, [this] { saveAsFolder(); });
    connect(addAction(file, "saveTestFile", i18n::tr("Save as &test file (.miv)…"), QKeySequence()),
            &QAction::triggered, this, [this] { saveAsTestFile(); });
    file->addSeparator();
    connect(addAction(file, "try", i18n::tr("T&ry"), QKeySequence(Qt::Key_F5)), &QAction::triggered,
            this, &EditorWindow::tryTest);
    file->addSeparator();
    connect(addAction(file, "close", i18n::tr("&Close"), QKeySequence::Close), &QAction::triggered,
            this, &QWidget::close);

    // Undo and redo act on the document, not on a widget; linesEdit turns off the text fields' own
    // undo so that only this one applies.
    QMenu* edit = menuBar()->addMenu(q(i18n::tr("&Edit")));
    edit->setObjectName(QStringLiteral("editMenu"));
    connect(addAction(edit, "undo", i18n::tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, [this] { document_->undo(); });
    connect(
        addAction(edit, "redo", i18n::tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
        &QAction::triggered, this, [this] { document_->redo(); });

    QMenu* itemsMenu = menuBar()->addMenu(q(i18n::tr("&Items")));
    itemsMenu->setObjectName(QStringLiteral("itemsMenu"));
    connect(addAction(itemsMenu, "addItem", i18n::tr("&Add item"),
                      QKeySequence(Qt::CTRL | Qt::Key_Insert)),
            &QAction::triggered, this, &EditorWindow::addItem);
    connect(addAction(itemsMenu, "removeItem", i18n::tr("&Remove item"),
                      QKeySequence(Qt::CTRL | Qt::Key_Delete)),
            &QAction::triggered, this, &EditorWindow::removeItem);
    // moveItem takes the step: -1 moves the selected item up a row, 1 moves it down.
    connect(
        addAction(itemsMenu, "moveUp", i18n::tr("Move &up"), QKeySequence(Qt::ALT | Qt::Key_Up)),
        &QAction::triggered, this, [this] { moveItem(-1); });
    connect(addAction(itemsMenu, "moveDown", i18n::tr("Move &down"),
                      QKeySequence(Qt::ALT | Qt::Key_Down)),
            &QAction::triggered, this, [this] { moveItem(1); });
    itemsMenu->addSeparator();
    connect(addAction(itemsMenu, "choosePicture", i18n::tr("Pick a &picture…"), QKeySequence()),
            &QAction::triggered, this, &EditorWindow::choosePicture);
}

void EditorWindow::connectEdits() {
    // textEdited fires only on the user's typing, not on setText, so filling the field from the
    // document does not come back as an edit.
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { document_->setTitle(text.toStdString()); });
    connect(site_, &QLineEdit::textEdited, this,
            [this](const QString& text) { document_->setSiteAddress(text.toStdString()); });
    connect(instruction_, &QPlainTextEdit::textChanged, this,
            [this] { document_->setInstruction(lines(instruction_)); });
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        // Reads the document's current layout, changes only field i, and stores the whole layout
        // again. The pixel value is turned into twips by multiplying: at 15 twips a pixel, for
        // instance, 400 pixels becomes 6000 twips.
        connect(layout_[i], qOverload<int>(&QSpinBox::valueChanged), this, [this, i](int value) {
            content_set::Layout layout = document_->state().layout;
            const std::array<int*, 5> fields{&layout.width, &layout.leftListLeft,
                                             &layout.leftListWidth, &layout.rightListLeft,
                                             &layout.rightListWidth};
            *fields[i] = value * miv::layout::kTwipsPerPixel;
            document_->setLayout(layout);
        });
    }
    // Column 0 is the item's left text and any other column its right text. The table row is taken
    // as the item's index in the document.
    connect(items_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        const auto row = static_cast<std::size_t>(cell->row());
        if (cell->column() == 0) {
            document_->setLeft(row, cell->text().toStdString());
        } else {
            document_->setRight(row, cell->text().toStdString());
        }
    });
    // Moving the current cell shows the newly selected item's details and messages.
    connect(items_, &QTableWidget::currentCellChanged, this, [this] {
        showItemDetails();
        showItemMessages();
    });
    connect(explanation_, &QPlainTextEdit::textChanged, this, [this] {
        // With no item selected, currentItem() is negative and the edit is dropped.
        if (currentItem() >= 0) {
            document_->setExplanation(static_cast<std::size_t>(currentItem()), lines(explanation_));
        }
    });
    connect(explained_, &QCheckBox::toggled, this, [this](bool on) {
        if (currentItem() >= 0) {
            document_->setExplained(static_cast<std::size_t>(currentItem()), on);
        }
    });
    connect(choosePicture_, &QPushButton::clicked, this, &EditorWindow::choosePicture);
    connect(removePicture_, &QPushButton::clicked, this, &EditorWindow::removePicture);
    connect(unpaired_, &QPlainTextEdit::textChanged, this,
            [this] { document_->setUnpaired(lines(unpaired_)); });
    // activated fires only on the user's choice, not on setCurrentIndex, so showing the document's
    // side does not make an edit.
    connect(unpairedSide_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { document_->setUnpairedOnLeft(index == 1); });
    connect(messages_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = messages_->row(item);
        // Rows are matched to checks_.messages by position. A row beyond the stored messages is
        // ignored.
        if (row >= 0 && static_cast<std::size_t>(row) < checks_.messages.size()) {
            focusField(checks_.messages[static_cast<std::size_t>(row)].field);
        }
    });
    // Leaving a field ends its typing: the next edit there is an undo step of its own.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        // focusChanged is sent for the whole application, so only focus leaving a widget inside
        // this window ends the typing.
        if (old != nullptr && isAncestorOf(old)) {
            document_->endTyping();
        }
    });
    connect(textPage_, &ContentTextPage::edited, this, &EditorWindow::textEdited);
}

}  // namespace miv::qt
