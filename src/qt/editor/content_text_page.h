// SPDX-License-Identifier: GPL-3.0-or-later
// A test that does not read, shown as the text of its content.toml for the teacher to mend: the
// text, editable, and the reader's problems at their lines below it (activating one moves the
// caret to its line).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "content_reader/reader.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace miv::qt {

class ContentTextPage : public QWidget {
    Q_OBJECT
  public:
    explicit ContentTextPage(QWidget* parent = nullptr);

    // Shows TEXT, replacing what the teacher typed.
    void setText(const std::string& text);
    std::string text() const;
    void showProblems(const std::vector<content_set::Diagnostic>& problems);

    QPlainTextEdit* textEdit() const { return text_; }
    QListWidget* problemList() const { return problems_; }

  signals:
    // The teacher changed the text.
    void edited();

  private:
    void goToLine(int line);

    QLabel* heading_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QListWidget* problems_ = nullptr;
};

}  // namespace miv::qt
