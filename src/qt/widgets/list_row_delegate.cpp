/*
 * Paints each list row by hand in the style's order: the item panel, then the text, then the focus
 * frame. Each row's text goes through laidOut, which keeps one elided, laid-out QStaticText per
 * distinct text for the current font and width. A later paint of the same text only draws it.
 */
#include "widgets/list_row_delegate.h"

#include <QApplication>
#include <QPainter>

namespace miv::qt {

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QWidget* widget = row.widget;
    // Uses the view's own style when the option names a widget, so rows match the list they sit
    // in.
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

    painter->save();
    // The clip keeps the panel, text and frame inside this row.
    painter->setClipRect(row.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);

    if (!row.text.isEmpty()) {
        // Disabled rows take the Disabled colours. Enabled rows in a window without the focus take
        // the Inactive colours, the same group the style used for the panel beneath.
        QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        painter->setFont(row.font);
        // The inset on each side keeps the text clear of the focus frame.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& text = laidOut(row, textRect.width());
        // Centres one line of text in the row; a 20-pixel row with a 14-pixel font puts the text 3
        // pixels below the row's top.
        const int top = textRect.top() + (textRect.height() - row.fontMetrics.height()) / 2;
        painter->drawStaticText(QPoint(textRect.left(), top), text);
    }

    if (row.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the QStyleOption part (rect, state, palette, font), not the view item
        // fields.
        focus.QStyleOption::operator=(row);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, widget);
        // KeyboardFocusChange is set so that styles which draw the frame only after keyboard
        // navigation still draw it here.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = row.palette.color(
            group, row.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

const QStaticText& ListRowDelegate::laidOut(const QStyleOptionViewItem& option, int width) const {
    // Every kept layout was made for one font and width, so a change of either drops them all.
    // Until then the cache grows by one entry per distinct text and never shrinks.
    if (option.font != font_ || width != width_) {
        texts_.clear();
        font_ = option.font;
        width_ = width;
    }
    auto found = texts_.find(option.text);
    if (found == texts_.end()) {
        QString shown = option.text;
        // A text that fits is kept as it is; only a wider one is cut to the width with the
        // option's elide mode.
        if (option.fontMetrics.horizontalAdvance(shown) > width) {
            shown = option.fontMetrics.elidedText(shown, option.textElideMode, width);
        }
        QStaticText text(shown);
        text.setTextFormat(Qt::PlainText);
        // Lays the text out now with no transform, so drawStaticText reuses this layout on every
        // later paint.
        text.prepare(QTransform(), option.font);
        found = texts_.insert(option.text, text);
    }
    return found.value();
}

}  // namespace miv::qt
