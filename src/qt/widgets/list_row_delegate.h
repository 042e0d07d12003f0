#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace miv::qt {

// Paints the rows of a text list as the style does (background, selection, text, focus frame),
// but lays each text out once and keeps it: the style lays a row's text out four times at every
// paint, and a list repaints all its rows whenever an entry comes or goes.
class ListRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // The text as shown in this width (cut off with an ellipsis when too long), laid out.
    const QStaticText& laidOut(const QStyleOptionViewItem& option, int width) const;

    mutable QHash<QString, QStaticText> texts_;
    mutable QFont font_;
    mutable int width_ = -1;
};

}  // namespace miv::qt
