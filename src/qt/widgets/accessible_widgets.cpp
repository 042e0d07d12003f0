/*
 * Supplies Qt accessibility interfaces for the program's own widgets through a factory installed
 * with QAccessible. For each object it is asked about, accessibleFor tries the text view, picture
 * view and announcer by type, then plain top-level widgets, and returns null otherwise so Qt's
 * usual interfaces apply. Each interface wraps its widget through QAccessibleWidget and hands out
 * the extra interfaces it implements from interface_cast. The text view's line reading and
 * geometry use a WrappedLines built anew from the view's inner label on each call. A separate
 * event filter reports a list's current row as focused one event-loop turn after the list takes
 * the focus.
 */
#include "widgets/accessible_widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "widgets/announcer.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "widgets/wrapped_lines.h"

namespace miv::qt {

namespace {

// A plain widget that is a window: Qt calls it a client area, which AT-SPI shows as a filler.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}

    QAccessible::Role role() const override {
        // The role is decided at each query rather than fixed at construction, so a widget no
        // longer a window answers as a client area.
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// A picture box: an image, named by its view and described by its tooltip; one that a click
// opens is a button whose press action is a click, and whose description says what it opens.
class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
  public:
    explicit PictureAccessible(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        // clickable() is read at each query, so setting or clearing the click description turns
        // the box between button and image with no new interface.
        return clickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) {
            return QAccessibleWidget::text(t);
        }
        const QString tooltip = view()->accessibleDescription().trimmed();
        const QString click = view()->clickDescription();
        // With only one of the two texts present, that one is returned alone; with both, they are
        // joined as "tooltip. click".
        if (tooltip.isEmpty() || click.isEmpty()) {
            return tooltip.isEmpty() ? click : tooltip;
        }
        return tooltip + QStringLiteral(". ") + click;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleActionInterface: a press first, then the widget's own (taking the focus).
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable()) {
            // prepend puts the press at index 0, ahead of the actions QAccessibleWidget lists.
            names.prepend(pressAction());
        }
        return names;
    }
    QString localizedActionDescription(const QString& name) const override {
        if (name == pressAction() && clickable()) {
            return view()->clickDescription();
        }
        return QAccessibleWidget::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (clickable() && view()->isEnabled() && view()->isVisible()) {
            view()->click();  // what the learner can click, an assistive tool can press
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) {
            return QAccessibleWidget::keyBindingsForAction(name);
        }
        if (!clickable()) {
            return {};
        }
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
    }

    // QAccessibleImageInterface: the picture as drawn, from the top-left corner of the inner area.
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override {
        const QImage& image = view()->image();
        // Only the inner area is drawn, so the size is cut to it. For example, a 400×300 image in
        // a 320×240 area reports 320×240; with no image, the size is invalid.
        return image.isNull() ? QSize() : image.size().boundedTo(view()->contentsRect().size());
    }
    QPoint imagePosition() const override {
        return view()->mapToGlobal(view()->contentsRect().topLeft());
    }

  private:
    PictureView* view() const { return static_cast<PictureView*>(widget()); }
    bool clickable() const { return !view()->clickDescription().isEmpty(); }
};

// The read-only text box: one text for assistive tools, without the scroll area's inner
// widgets, read by character, word, sentence and paragraph as any text, and by line as the box
// wraps it.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TextViewAccessible(TextView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    // With no children, the scroll area's viewport, scroll bars and inner label stay out of the
    // accessible tree, and the box is read as one text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return view()->toPlainText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Read-only is set although the role is EditableText, so tools offer the text interface
        // but no editing.
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface: one selection at most, made as the mouse makes it.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // Only index 0 can hold a selection. Its end is the start plus the selected length: 5
        // characters selected from offset 12 give 12 to 17.
        if (index == 0 && label()->hasSelectedText()) {
            *startOffset = label()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        // Since there is at most one selection, adding one replaces it.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            view()->select(0, 0);
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            // Offsets may come in either order and out of range. Both are clamped to
            // 0..characterCount and sorted: (20, 5) on a 10-character text gives start 5, length
            // 5.
            const int start = clamp(std::min(startOffset, endOffset));
            view()->select(start, clamp(std::max(startOffset, endOffset)) - start);
        }
    }

    // The box's caret, which is never drawn: where the keys have taken the reading.
    int cursorPosition() const override { return view()->caretPosition(); }
    void setCursorPosition(int position) override { view()->setCaretPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        const QString all = view()->toPlainText();
        // Out-of-range offsets are clamped, and an end before the start gives an empty string
        // rather than a negative length.
        const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(view()->toPlainText().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        // Characters, words, sentences and paragraphs follow from the text alone, so the base
        // class handles them. Line breaks depend on how the label wraps, so only lines are worked
        // out here.
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        }
        const WrappedLines lines(*label());
        // The line before is the index of the line holding the offset, minus one; before the first
        // line, lineText returns empty with offsets -1.
        return lineText(lines.indexAt(clamp(offset)) - 1, lines, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        }
        const WrappedLines lines(*label());
        // Past the last line, lineText returns empty with offsets -1.
        return lineText(lines.indexAt(clamp(offset)) + 1, lines, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        }
        const WrappedLines lines(*label());
        return lineText(lines.indexAt(clamp(offset)), lines, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        // The end position and any offset outside the text have no rectangle.
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        const WrappedLines lines(*label());
        const QTextLine line = lines.layout().lineForTextPosition(offset);
        if (!line.isValid()) {
            return {};
        }
        // Both cursor edges are measured and ordered, so a right-to-left character also gets a
        // positive width. The box is placed from the layout's origin in the label, then mapped to
        // screen coordinates.
        const qreal left = line.cursorToX(offset);
        const qreal right = line.cursorToX(offset + 1);
        const QRectF inLabel(lines.origin().x() + std::min(left, right),
                             lines.origin().y() + line.y(), std::abs(right - left), line.height());
        return QRect(label()->mapToGlobal(inLabel.topLeft().toPoint()), inLabel.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const WrappedLines lines(*label());
        // The screen point is mapped into the label, then the layout's origin is subtracted,
        // giving coordinates in the layout.
        const QPointF inLayout = QPointF(label()->mapFromGlobal(point)) - lines.origin();
        for (int i = 0; i < lines.count(); ++i) {
            const QTextLine line = lines.line(i);
            if (inLayout.y() >= line.y() && inLayout.y() < line.y() + line.height() &&
                inLayout.x() >= 0 && inLayout.x() < line.naturalTextWidth()) {
                const int offset = line.xToCursor(inLayout.x(), QTextLine::CursorOnCharacter);
                // xToCursor can give the position after the last character, so it is capped to the
                // last character's offset.
                return std::min(offset, characterCount() - 1);
            }
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        // Only the start is used: the view shows the line that holds it.
        view()->showLineAt(clamp(startIndex));
    }

    // The whole text has one font and colour: the box's.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is one run, from 0 to its length, with the label's font family and point
        // size.
        const QFont font = label()->font();
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;")
            .arg(font.family())
            .arg(font.pointSizeF());
    }

  private:
    QString lineText(int index, const WrappedLines& lines, int* startOffset, int* endOffset) const {
        *startOffset = *endOffset = -1;
        if (index < 0 || index >= lines.count()) {
            return {};
        }
        const QTextLine line = lines.line(index);
        *startOffset = line.textStart();
        *endOffset = line.textStart() + line.textLength();
        // The line is cut through text(start, end), from the same plain text the other calls read.
        return text(*startOffset, *endOffset);
    }

    // The range is inclusive of characterCount, so the end of the text is a valid offset here.
    int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
    TextView* view() const { return static_cast<TextView*>(widget()); }
    // The scroll area's inner widget is taken to be the QLabel that holds and wraps the text.
    QLabel* label() const { return static_cast<QLabel*>(view()->widget()); }
};

// The announcer: a notification named by its message and described by its detail, which a
// screen reader speaks when it is shown.
class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        const auto* announcer = static_cast<Announcer*>(widget());
        if (t == QAccessible::Name) {
            return announcer->message();
        }
        // Every text other than the name and description is empty, so a screen reader speaks only
        // the message and its detail.
        return t == QAccessible::Description ? announcer->detail() : QString();
    }
};

// Checking by type with qobject_cast first means subclasses of these widgets get the same
// interfaces. Returning null lets Qt make its usual interface.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (auto* text = qobject_cast<TextView*>(object)) {
        return new TextViewAccessible(text);
    }
    if (auto* picture = qobject_cast<PictureView*>(object)) {
        return new PictureAccessible(picture);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    // Asked class by class from the most derived: a widget of a class nothing else knows comes
    // here as "QWidget".
    if (className == QLatin1String("QWidget") && object != nullptr && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// Event filter owned by the list. On each focus-in while assistive tools are active, it queues
// report(), which sends a Focus event for the current row's cell.
class CurrentRowOnFocus : public QObject {
  public:
    explicit CurrentRowOnFocus(QAbstractItemView* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            // After the toolkit's own report of the list, at the next turn of the event loop.
            QMetaObject::invokeMethod(this, &CurrentRowOnFocus::report, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void report() {
        const QModelIndex current = list_->currentIndex();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(list_);
        // By the time the queued call runs, the list may have lost the focus or have no current
        // row; then nothing is reported.
        if (!list_->hasFocus() || !current.isValid() || list == nullptr ||
            list->tableInterface() == nullptr) {
            return;
        }
        // Column 0 holds the row's cell in a one-column list.
        if (QAccessibleInterface* row = list->tableInterface()->cellAt(current.row(), 0)) {
            QAccessibleEvent focused(row, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }

    QAbstractItemView* list_;
};

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleFor);
}

void reportCurrentRowOnFocus(QAbstractItemView* list) {
    // The filter is parented to the list, so it is deleted with it and needs no other owner.
    new CurrentRowOnFocus(list);
}

}  // namespace miv::qt
