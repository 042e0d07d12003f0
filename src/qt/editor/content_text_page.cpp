// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_text_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include "editor_texts.h"
#include "i18n.h"

namespace miv::qt {

namespace {

// Each problem item keeps its line number under this role, which is read back when the item is
// activated or clicked.
constexpr int kLineRole = Qt::UserRole;

}  // namespace

ContentTextPage::ContentTextPage(QWidget* parent) : QWidget(parent) {
    using miv::i18n::tr;
    auto* layout = new QVBoxLayout(this);
    // setBuddy gives the heading's mnemonic to the text, so its shortcut moves the focus into the
    // editor.
    heading_ = new QLabel(
        q(i18n::tr("The test does not read. Mend its text (&content.toml): the fields come back as "
                   "soon as it reads.")),
        this);
    heading_->setWordWrap(true);
    text_ = new QPlainTextEdit(this);
    // Lines stay unwrapped, so each line of the file shows as one row.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setAccessibleName(q(i18n::tr("Text of content.toml")));
    heading_->setBuddy(text_);
    auto* problemsLabel = new QLabel(q(i18n::tr("&Problems:")), this);
    problems_ = new QListWidget(this);
    problems_->setAccessibleName(q(i18n::tr("Problems")));
    problemsLabel->setBuddy(problems_);
    layout->addWidget(heading_);
    layout->addWidget(text_, 3);
    layout->addWidget(problemsLabel);
    layout->addWidget(problems_, 1);

    connect(text_, &QPlainTextEdit::textChanged, this, &ContentTextPage::edited);
    // Activating an item and clicking one both move the caret to that problem's line.
    connect(problems_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goToLine(item->data(kLineRole).toInt()); });
    connect(problems_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { goToLine(item->data(kLineRole).toInt()); });
}

void ContentTextPage::setText(const std::string& text) {
    // Without the blocker, loading the text would emit edited as if the teacher had typed it.
    const QSignalBlocker blocker(text_);
    text_->setPlainText(QString::fromStdString(text));
}

std::string ContentTextPage::text() const {
    return text_->toPlainText().toStdString();
}

void ContentTextPage::showProblems(const std::vector<content_set::Diagnostic>& problems) {
    // The list is rebuilt on each call, so an empty vector leaves it empty.
    problems_->clear();
    for (const content_set::Diagnostic& problem : problems) {
        const std::string line =
            problem.warning
                ? miv::i18n::tr("line {1}: warning: {2}",
                                {std::to_string(problem.line), problem.message})
                : miv::i18n::tr("line {1}: {2}", {std::to_string(problem.line), problem.message});
        auto* item = new QListWidgetItem(q(line), problems_);
        item->setData(kLineRole, problem.line);
    }
}

void ContentTextPage::goToLine(int line) {
    const QTextBlock block = text_->document()->findBlockByNumber(std::max(line, 1) - 1);
    // A line past the last block leaves the caret where it was, but the text still takes the
    // focus.
    if (block.isValid()) {
        QTextCursor cursor(block);
        text_->setTextCursor(cursor);
    }
    text_->setFocus(Qt::OtherFocusReason);
}

}  // namespace miv::qt
