/*
 * Lays the label's text out once, on construction, in the label's font at the width of its
 * contents rect less its margin, and maps text offsets to the lines it made.
 */
#include "widgets/wrapped_lines.h"

#include <QLabel>

namespace miv::qt {

WrappedLines::WrappedLines(const QLabel& label) {
    const int margin = label.margin();
    const QRect inner = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    origin_ = inner.topLeft();
    QString laidOut = label.text();
    laidOut.replace(u'\n', QChar::LineSeparator);  // one character still, as in the text
    layout_.setText(laidOut);
    layout_.setFont(label.font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        // With no positive width, 1e6 lays each paragraph out as one unwrapped line.
        line.setLineWidth(inner.width() > 0 ? inner.width() : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_.endLayout();
}

int WrappedLines::indexAt(int offset) const {
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        if (offset < line.textStart() + line.textLength()) {
            return i;
        }
    }
    return layout_.lineCount() - 1;
}

}  // namespace miv::qt
