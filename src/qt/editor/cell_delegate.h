// SPDX-License-Identifier: GPL-3.0-or-later
// The items table's cells: a cell open for typing is filled again only when its text changes (an
// undo), not when the checks give it a new tint or message, which would wipe what the teacher has
// typed so far.
#pragma once

#include <QStyledItemDelegate>

namespace miv::qt {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

}  // namespace miv::qt
