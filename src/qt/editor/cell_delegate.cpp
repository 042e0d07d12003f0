// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_delegate.h"

namespace miv::qt {

namespace {

// The cell's text the editor was last filled with.
constexpr const char* kFilledWith = "mivFilledWith";

}  // namespace

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The view fills an open editor again at every change of its cell, whatever the change.
    // A string even for a cell never written, whose text is no value at all.
    const QString text = index.data(Qt::EditRole).toString();
    const QVariant filled = editor->property(kFilledWith);
    if (filled.isValid() && filled.toString() == text) {
        return;
    }
    editor->setProperty(kFilledWith, text);
    QStyledItemDelegate::setEditorData(editor, index);
}

}  // namespace miv::qt
