#pragma once

#include <QPoint>
#include <QTextLayout>

class QLabel;

namespace miv::qt {

// A label's text as the label wraps it: the lines of one layout at the width of the label's inner
// area, each paragraph ending with its line break (kept as one character, so that offsets are
// offsets into the text). Shared by the text box's caret and what assistive tools read of it.
class WrappedLines {
  public:
    explicit WrappedLines(const QLabel& label);

    int count() const { return layout_.lineCount(); }
    QTextLine line(int index) const { return layout_.lineAt(index); }
    // The line that holds this offset; the last one at the end of the text.
    int indexAt(int offset) const;
    // Where the lines start, in the label's coordinates.
    QPoint origin() const { return origin_; }
    const QTextLayout& layout() const { return layout_; }

  private:
    QTextLayout layout_;
    QPoint origin_;
};

}  // namespace miv::qt
