#include "widgets/text_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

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
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, text);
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

void TextView::keyPressEvent(QKeyEvent* event) {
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
