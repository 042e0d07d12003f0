// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_name_window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n.h"
#include "qt_text.h"

namespace miv::results {

using miv::i18n::tr;

namespace {

// A name a learner types is one line; longer than this it is no name.
constexpr int kMaxNameLength = 100;

}  // namespace

std::optional<std::string> askLearnerName(const QWidget& look) {
    QDialog window;
    window.setObjectName("learnerNameWindow");
    window.setWindowTitle(look.windowTitle());
    window.setFont(look.font());
    window.setPalette(look.palette());
    // The copied palette's window colour is painted as the dialog's background only with auto fill
    // set.
    window.setAutoFillBackground(true);
    const QString prompt =
        q(tr("Your teacher keeps the results of this test. Write your name and press Enter."));
    window.setAccessibleName(q(tr("Your name")));
    window.setAccessibleDescription(prompt);

    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(prompt, &window);
    label->setWordWrap(true);
    auto* name = new QLineEdit(&window);
    name->setObjectName("learnerName");
    // Typing stops at 100 characters.
    name->setMaxLength(kMaxNameLength);
    name->setAccessibleName(q(tr("Your name")));
    name->setAccessibleDescription(prompt);
    label->setBuddy(name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    QPushButton* start = buttons->button(QDialogButtonBox::Ok);
    start->setText(q(tr("Start the test")));
    // Start stays disabled until the text holds something other than whitespace, so the button
    // cannot accept a blank name.
    start->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(q(tr("Close")));
    layout->addWidget(label);
    layout->addWidget(name);
    layout->addWidget(buttons);
    // The button is the connection's context, so the connection ends if the button is destroyed
    // first.
    QObject::connect(name, &QLineEdit::textChanged, start, [start](const QString& text) {
        start->setEnabled(!text.trimmed().isEmpty());
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    // Wide enough for about fifty average characters of the main window's font.
    window.setMinimumWidth(look.fontMetrics().averageCharWidth() * 50);
    name->setFocus();
    // exec() runs a modal event loop until the learner starts or closes; the dialog lives in this
    // stack frame, so its widgets are destroyed when the function returns.
    const bool started = window.exec() == QDialog::Accepted;
    // The focus leaves while the window is whole: a control losing it in the window's destructor
    // would tell the program's focus ring of a window half gone.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && window.isAncestorOf(focused)) {
        focused->clearFocus();
    }
    // A closed window, or a name that is blank once trimmed, gives nothing.
    if (!started || name->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    // simplified() trims both ends and collapses inner runs of whitespace: "  Ann   Lee " becomes
    // "Ann Lee".
    return name->text().simplified().toStdString();
}

}  // namespace miv::results
