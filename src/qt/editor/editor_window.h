// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: the test a teacher makes, field by field. It mirrors the document's state
// into its widgets (their signals blocked meanwhile) and turns each of the teacher's actions into
// exactly one edit of the document. The reader's checks run shortly after the teacher stops
// typing; each message shows beside its field and in the messages list at the bottom. A test that
// does not read opens as its text, until the teacher has mended it.
#pragma once

#include <QFont>
#include <QKeySequence>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "checks.h"
#include "test_document.h"
#include "test_files.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace miv::qt {

class ContentTextPage;
class Program;

class EditorWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit EditorWindow(editor::OpenedForEditing opened, QWidget* parent = nullptr);
    ~EditorWindow() override;

    const editor::TestDocument& document() const { return *document_; }
    // The text page shows: the test does not read yet.
    bool showingText() const;

    // Runs the checks now rather than after the pause (the tests, which wait for no timer).
    void checkNow();
    const editor::CheckResult& checks() const { return checks_; }

    // The widgets, for the tests that drive the window as a teacher does.
    QLineEdit* titleEdit() const { return title_; }
    QLineEdit* siteEdit() const { return site_; }
    QPlainTextEdit* instructionEdit() const { return instruction_; }
    QTableWidget* itemTable() const { return items_; }
    QPlainTextEdit* explanationEdit() const { return explanation_; }
    QCheckBox* explainedBox() const { return explained_; }
    QLabel* itemMessageLabel() const { return itemMessages_; }
    QPlainTextEdit* unpairedEdit() const { return unpaired_; }
    QComboBox* unpairedSideBox() const { return unpairedSide_; }
    // The layout's numbers in pixels: 0 the window's width, 1 and 2 the left list's left edge and
    // width, 3 and 4 the right list's.
    QSpinBox* layoutBox(std::size_t index) const { return layout_.at(index); }
    QLabel* thumbnailLabel() const { return thumbnail_; }
    QPushButton* choosePictureButton() const { return choosePicture_; }
    QPushButton* removePictureButton() const { return removePicture_; }
    QListWidget* messageList() const { return messages_; }
    ContentTextPage* textPage() const { return textPage_; }
    QAction* action(const char* name) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Undo and redo keys in a field reach the document's undo, not the field's own; a cell being
    // edited keeps its own until it is committed.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // editor_window_build.cpp: the widgets, the menus and the connections.
    void buildFields();
    QWidget* buildGeneralFields();
    QWidget* buildItems();
    QWidget* buildItemDetails();
    QWidget* buildUnpaired();
    QWidget* buildLayoutFields();
    void buildMenus();
    void connectEdits();
    QAction* addAction(QMenu* menu, const char* name, const std::string& text,
                       const QKeySequence& keys);

    // editor_window.cpp: the document in the widgets.
    void setDocument(editor::OpenedForEditing opened);
    void showState();
    void showItems();
    void showItemDetails();
    void showPicture(const editor::ItemPicture& picture);
    void showUndoState();
    void updateTitle();
    int currentItem() const;
    void selectItem(int row, int column = 0);
    void addItem();
    void removeItem();
    void moveItem(int by);
    void choosePicture();
    void removePicture();

    // editor_messages.cpp: the checks' messages beside the fields and in the list.
    void scheduleCheck();
    void showMessages();
    void showItemMessages();
    void focusField(const editor::Field& field);
    void updateSaving();

    // editor_file_actions.cpp: New, Open, Save, Save as, Close.
    void newTest();
    void openTest();
    bool save();
    bool saveAsFolder();
    bool saveAsTestFile();
    bool saveTo(const std::string& path, bool packed);
    // Asks what to do with unsaved changes; false when the teacher cancels (or saving fails).
    bool keepOrDropChanges();
    bool modified() const;
    void textEdited();
    void readText();

    // editor_trial.cpp: Try, the test in the player's main window.
    void tryTest();
    void endTrial();

    std::unique_ptr<editor::TestDocument> document_;
    editor::OpenedForEditing opened_;          // what the window opened: its path and text
    std::optional<editor::WrittenFrom> from_;  // what a save writes the same way
    bool textChanged_ = false;                 // the text page differs from the file
    bool mended_ = false;                      // the fields come from text mended here, unsaved
    editor::CheckResult checks_;
    QTimer* checkTimer_ = nullptr;
    QTimer* readTimer_ = nullptr;
    std::unique_ptr<Program> trial_;

    QStackedWidget* pages_ = nullptr;
    ContentTextPage* textPage_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* titleMessage_ = nullptr;
    QLineEdit* site_ = nullptr;
    QLabel* siteMessage_ = nullptr;
    QPlainTextEdit* instruction_ = nullptr;
    QLabel* instructionMessage_ = nullptr;
    QTableWidget* items_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
    QCheckBox* explained_ = nullptr;
    QLabel* thumbnail_ = nullptr;
    QPushButton* choosePicture_ = nullptr;
    QPushButton* removePicture_ = nullptr;
    QLabel* itemMessages_ = nullptr;
    QPlainTextEdit* unpaired_ = nullptr;
    QComboBox* unpairedSide_ = nullptr;
    QLabel* unpairedMessage_ = nullptr;
    std::array<QSpinBox*, 5> layout_{};
    QLabel* layoutMessage_ = nullptr;
    QListWidget* messages_ = nullptr;
    QFont ownFont_;
};

}  // namespace miv::qt
