#pragma once

#include <QScrollArea>

class QLabel;

namespace miv::qt {

// A read-only, multi-line text box: plain text wrapped at word boundaries on the base colour, in
// a scroll area that the keyboard scrolls while it has the focus. The text becomes selectable by
// mouse (copied with Ctrl+C or the usual context menu) at the first press on it or at Ctrl+A,
// so that the machinery for selecting is made when a learner uses it, not at start-up. Assistive
// tools read it as one read-only text (see installAccessibleInterfaces) and hear of each new text.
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

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void makeSelectable();

    QLabel* text_;
};

}  // namespace miv::qt
