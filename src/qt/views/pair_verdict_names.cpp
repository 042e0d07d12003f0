/*
 * Gives the current row of a pairs list an accessible name made of the row's text and the verdict
 * box's text, so a screen reader hears both while the focus stays on the list. A helper parented
 * to the list runs on two paths: a change of the list's current index, and a Show event of the
 * verdict box. Both paths rebuild the name and set it only when it differs. While assistive tools
 * are active, they also send a name-change event for the row's cell.
 */
#include "views/pair_verdict_names.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

namespace miv::qt {

namespace {

// Follows the list's current row, which the form reviews first (the list's binding hears of it
// before this), and the verdict box coming into view at grading.
class VerdictNames : public QObject {
  public:
    VerdictNames(QListWidget* pairs, QLineEdit* verdictBox)
        : QObject(pairs), pairs_(pairs), verdictBox_(verdictBox) {
        connect(pairs->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &VerdictNames::nameCurrentPair);
        // The filter only sees the box's events; the helper is a child of the list, so it is
        // deleted with the list.
        verdictBox->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == verdictBox_ && event->type() == QEvent::Show) {
            nameCurrentPair();
        }
        // Returning false lets the box handle its own Show event as usual.
        return false;
    }

  private:
    void nameCurrentPair() {
        const int row = pairs_->currentRow();
        // Nothing is named while the box is hidden or empty, or when no row is current; a row
        // keeps whatever name it was last given.
        if (verdictBox_->isHidden() || row < 0 || verdictBox_->text().isEmpty()) {
            return;
        }
        QListWidgetItem* item = pairs_->item(row);
        const QString name = item->text() + QStringLiteral(", ") + verdictBox_->text();
        // Both paths can fire for the same row and verdict, and this check keeps the cell from
        // being announced twice.
        if (item->data(Qt::AccessibleTextRole).toString() == name) {
            return;
        }
        item->setData(Qt::AccessibleTextRole, name);
        if (QAccessible::isActive()) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pairs_);
            // Cell (row, 0) is the row's cell in a one-column list; without a table interface, no
            // event is sent.
            QAccessibleInterface* cell = list != nullptr && list->tableInterface() != nullptr
                                             ? list->tableInterface()->cellAt(row, 0)
                                             : nullptr;
            if (cell != nullptr) {
                QAccessibleEvent renamed(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }

    QListWidget* pairs_;
    QLineEdit* verdictBox_;
};

}  // namespace

void namePairsWithVerdicts(QListWidget* pairs, QLineEdit* verdictBox) {
    // The helper is owned by the list through its parent, so no pointer is kept here.
    new VerdictNames(pairs, verdictBox);
}

}  // namespace miv::qt
