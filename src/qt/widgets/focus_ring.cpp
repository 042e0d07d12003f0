#include "widgets/focus_ring.h"

#include <QApplication>
#include <QCommonStyle>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QStyleHintReturnMask>
#include <QStyleOption>

namespace miv::qt {

namespace {

// Fills a line one pixel wide along the inside of `rect`.
void fillOutline(QPainter* painter, const QRect& rect, const QColor& colour) {
    if (rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// The style of the rings (Qt's focus frames) alone, which a platform style would draw in its own
// way or lay under the control: a ring lies kFocusRingWidth pixels around its control, above it
// and the controls beside it, and is painted with the focus mark.
class RingStyle : public QCommonStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
            return kFocusRingWidth;
        }
        return QCommonStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_FocusFrame_AboveWidget) {
            return 1;
        }
        if (hint == SH_FocusFrame_Mask && option != nullptr) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned)) {
                mask->region = QRegion(option->rect);
                mask->region -= option->rect.adjusted(kFocusRingWidth, kFocusRingWidth,
                                                      -kFocusRingWidth, -kFocusRingWidth);
            }
            return 1;
        }
        return QCommonStyle::styleHint(hint, option, widget, returned);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_FocusFrame) {
            paintFocusRing(painter, widget != nullptr ? widget->rect() : option->rect);
            return;
        }
        QCommonStyle::drawControl(element, option, painter, widget);
    }
};

// Moves each window's ring to the control that has the window's focus, while the focus there has
// moved by the keyboard.
class FocusMarker : public QObject {
  public:
    explicit FocusMarker(QObject* parent) : QObject(parent), style_(new RingStyle) {
        style_->setParent(this);
        setObjectName(QStringLiteral("miv_focus_marker"));
        connect(qApp, &QApplication::focusChanged, this, &FocusMarker::follow);
    }

  private:
    static bool isMarked(const QWidget* widget) {
        return !widget->isWindow() && qobject_cast<const QMenuBar*>(widget) == nullptr &&
               widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    }
    // The ring is the window's own child. Only the window's children are searched: the focus
    // leaves a control in its destructor, while a container of it deletes its children and its
    // list of them holds empty places, which a deeper search would follow.
    static QFocusFrame* ringOf(const QWidget* window) {
        return window->findChild<QFocusFrame*>(QStringLiteral("miv_focus_ring"),
                                               Qt::FindDirectChildrenOnly);
    }
    QFocusFrame* makeRing(QWidget* window) {
        auto* ring = new QFocusFrame(window);
        ring->setObjectName(QStringLiteral("miv_focus_ring"));
        ring->setStyle(style_);
        return ring;
    }

    void follow(QWidget* old, QWidget* now) {
        if (old != nullptr && (now == nullptr || now->window() != old->window())) {
            if (QFocusFrame* ring = ringOf(old->window())) {
                ring->setWidget(nullptr);
            }
        }
        if (now == nullptr) {
            return;
        }
        QFocusFrame* ring = ringOf(now->window());
        if (isMarked(now)) {
            (ring != nullptr ? ring : makeRing(now->window()))->setWidget(now);
        } else if (ring != nullptr) {
            ring->setWidget(nullptr);
        }
    }

    QStyle* style_;
};

}  // namespace

void paintFocusRing(QPainter* painter, const QRect& outer) {
    fillOutline(painter, outer, QColor(0, 0, 0));
    fillOutline(painter, outer.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
}

void markKeyboardFocus() {
    QObject* application = QCoreApplication::instance();
    if (application->findChild<QObject*>(QStringLiteral("miv_focus_marker"),
                                         Qt::FindDirectChildrenOnly) == nullptr) {
        new FocusMarker(application);
    }
}

}  // namespace miv::qt
