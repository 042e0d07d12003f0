#pragma once

#include <QScrollArea>

class QLabel;

namespace miv::qt {

// A read-only, multi-line text box: plain text wrapped at word boundaries on the base colour, in
// a scroll area that the keyboard scrolls while it has the focus. The text becomes selectable by
// mouse (copied with Ctrl+C or the usual context menu) at the first press on it or at Ctrl+A,
// so that the machinery for selecting is made when a learner uses it, not at start-up. Assistive
// tools read it as one read-only text (see installAccessibleInterfaces) and hear of each new text.
// It has a caret that is never drawn, for screen readers: the arrow keys move it by wrapped line
// and by character (with Ctrl by word), Home and End to the ends of its line (with Ctrl of the
// text), the page keys by the lines the box shows. The vertical keys scroll the box as in any
// scroll area, and the box scrolls further where the caret's line would be out of view; a screen
// reader reads the line, word or character the caret reaches.
class TextView : public QScrollArea {
    Q_OBJECT
  public:
    explicit TextView(QWidget* parent = nullptr);

    void setPlainText(const QString& text);
    QString toPlainText() const;
    bool isSelectable() const;
    // Selects `length` characters from `start`, as a drag of the mouse would; 0 clears the
    // selection.
    void select(int start, int length);
    int caretPosition() const { return caret_; }
    // Moves the caret (clamped to the text), shows its line and tells assistive tools.
    void setCaretPosition(int position);
    // Scrolls the box, as little as it takes, to show the wrapped line that holds this offset.
    void showLineAt(int offset);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void makeSelectable();
    // Moves the caret as a navigation key asks; false for another key.
    bool moveCaret(const QKeyEvent& event);

    QLabel* text_;
    int caret_ = 0;
    // Where Up and Down keep the caret across lines of different lengths, or -1 to take it from
    // the caret itself.
    qreal caretX_ = -1;
};

}  // namespace miv::qt
