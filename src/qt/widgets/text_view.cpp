#include "widgets/text_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "widgets/wrapped_lines.h"

namespace miv::qt {

namespace {

// The space between the frame and the text, as in the toolkit's own text editors.
constexpr int kTextMargin = 4;

// The wrapped text inside the scroll area, which gives it the viewport's width: the label's own
// size hints, which lay the whole text out at several trial widths, are never needed, and its
// height for the one width in use is laid out once per text and font.
class WrappedText : public QLabel {
  public:
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(0, 2 * kTextMargin); }
    int heightForWidth(int width) const override {
        if (width != laidOutWidth_ || text() != laidOutText_ || font() != laidOutFont_) {
            laidOutWidth_ = width;
            laidOutText_ = text();
            laidOutFont_ = font();
            laidOutHeight_ = QLabel::heightForWidth(width);
        }
        return laidOutHeight_;
    }

  private:
    mutable int laidOutWidth_ = -1;
    mutable QString laidOutText_;
    mutable QFont laidOutFont_;
    mutable int laidOutHeight_ = 0;
};

// Where a screen reader starts to read a new text: the start of its first line that is not blank
// (an explanation starts with an empty line).
int firstReadPosition(const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isSpace()) {
            return static_cast<int>(text.lastIndexOf(u'\n', i) + 1);
        }
    }
    return 0;
}

// The next start of a word after `from` (forward) or before it, or the end of the text.
int wordStart(const QString& text, int from, bool forward) {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(from);
    for (;;) {
        const qsizetype at = forward ? words.toNextBoundary() : words.toPreviousBoundary();
        if (at < 0) {
            return forward ? static_cast<int>(text.size()) : 0;
        }
        if (words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem)) {
            return static_cast<int>(at);
        }
    }
}

// The last caret place on a wrapped line: before the blank or line break that ends it, at the end
// of the text on the last line.
int lineEnd(const WrappedLines& lines, int index) {
    const QTextLine line = lines.line(index);
    const int end = line.textStart() + line.textLength();
    return index + 1 < lines.count() ? std::max(line.textStart(), end - 1) : end;
}

}  // namespace

TextView::TextView(QWidget* parent) : QScrollArea(parent), text_(new WrappedText) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    text_->setTextFormat(Qt::PlainText);  // the content's own angle brackets stay text
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setMargin(kTextMargin);
    text_->setForegroundRole(QPalette::Text);
    text_->installEventFilter(this);
    setWidget(text_);
}

void TextView::setPlainText(const QString& text) {
    const QString old = text_->text();
    text_->setText(text);
    caret_ = firstReadPosition(text);
    caretX_ = -1;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, text);
        changed.setCursorPosition(caret_);
        QAccessible::updateAccessibility(&changed);
    }
}

QString TextView::toPlainText() const {
    return text_->text();
}

bool TextView::isSelectable() const {
    return text_->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
}

void TextView::select(int start, int length) {
    makeSelectable();
    text_->setSelection(start, length);
}

void TextView::setCaretPosition(int position) {
    position = std::clamp(position, 0, static_cast<int>(text_->text().size()));
    if (position != caret_) {
        caret_ = position;
        caretX_ = -1;
        QAccessibleTextCursorEvent moved(this, caret_);
        QAccessible::updateAccessibility(&moved);
    }
    showLineAt(caret_);
}

void TextView::showLineAt(int offset) {
    const WrappedLines lines(*text_);
    const QTextLine line = lines.line(lines.indexAt(offset));
    if (line.isValid()) {
        const int top = static_cast<int>(lines.origin().y() + line.y());
        const int height = static_cast<int>(line.height());
        ensureVisible(0, top + height / 2, 0, height);
    }
}

bool TextView::moveCaret(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl) {
        return false;
    }
    const QString text = text_->text();
    const WrappedLines lines(*text_);
    const int index = lines.indexAt(caret_);
    const QTextLine line = lines.line(index);
    if (!line.isValid()) {
        return false;
    }
    int step = 0;
    switch (event.key()) {
        case Qt::Key_Left:
            setCaretPosition(ctrl ? wordStart(text, caret_, false) : caret_ - 1);
            return true;
        case Qt::Key_Right:
            setCaretPosition(ctrl ? wordStart(text, caret_, true) : caret_ + 1);
            return true;
        case Qt::Key_Home:
            setCaretPosition(ctrl ? 0 : line.textStart());
            return true;
        case Qt::Key_End:
            setCaretPosition(ctrl ? static_cast<int>(text.size()) : lineEnd(lines, index));
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            step = std::max(1, static_cast<int>(viewport()->height() / line.height()) - 1);
            break;
        default:
            return false;
    }
    if (ctrl) {
        return false;
    }
    if (event.key() == Qt::Key_Up || event.key() == Qt::Key_PageUp) {
        step = -step;
    }
    // Up and Down keep to one column, as far as the lines reach.
    const qreal x = caretX_ >= 0 ? caretX_ : line.cursorToX(caret_);
    const int target = std::clamp(index + step, 0, lines.count() - 1);
    setCaretPosition(std::min(lines.line(target).xToCursor(x), lineEnd(lines, target)));
    caretX_ = x;
    return true;
}

void TextView::keyPressEvent(QKeyEvent* event) {
    // The vertical keys scroll the box as they always did, and take the caret along.
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                          event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (vertical && event->modifiers() == Qt::NoModifier) {
        QScrollArea::keyPressEvent(event);
    }
    if (moveCaret(*event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        select(0, static_cast<int>(text_->text().size()));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) && text_->hasSelectedText()) {
        // The selection marks its line breaks as paragraph separators.
        QString selected = text_->selectedText();
        selected.replace(QChar::ParagraphSeparator, u'\n');
        QGuiApplication::clipboard()->setText(selected);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

bool TextView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::MouseButtonPress) {
        makeSelectable();  // before the label sees this press, so that it starts a selection
    }
    return QScrollArea::eventFilter(watched, event);
}

void TextView::makeSelectable() {
    if (!isSelectable()) {
        text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The box keeps the focus: one place in the tab order, the keys scroll, Ctrl+C copies.
        text_->setFocusPolicy(Qt::NoFocus);
    }
}

}  // namespace miv::qt
