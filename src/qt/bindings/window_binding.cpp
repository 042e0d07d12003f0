#include "bindings/window_binding.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "widgets/fixed_window.h"
#include "widgets/units.h"

namespace miv::qt {

namespace {

void applyWindow(const Window& model, QWidget* top, QWidget* client, int menuHeight,
                 DesignedFrame frame) {
    top->setWindowTitle(toQString(model.caption()));
    if (model.backColour()) {
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, toQColor(*model.backColour()));
        client->setPalette(palette);
    }
    // The design's outer size is the size of what the learner sees: the client area and the menu
    // bar. The frame a window manager draws lies outside it, so the client area is the same at
    // every opening, before and after the window manager has told its frame, under any frame.
    const int width = model.outerWidth() > 0 ? twipsToPixels(model.outerWidth() - frame.width)
                                             : twipsToPixels(model.clientWidth());
    const int height = model.outerHeight() > 0
                           ? twipsToPixels(model.outerHeight() - frame.height) - menuHeight
                           : twipsToPixels(model.clientHeight());
    client->setFixedSize(width, height);
    top->setFixedSize(width, height + menuHeight);
}

// Fills the client area with its palette's background before it paints. Unlike the widget's own
// background filling, this leaves the client area "not opaque" for the repaint manager, which then
// paints a change of the background together with changes of the controls in one pass instead of
// painting the controls twice.
class ClientBackground : public QObject {
  public:
    explicit ClientBackground(QWidget* client) : QObject(client), client_(client) {
        client->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == client_ && event->type() == QEvent::Paint) {
            QPainter painter(client_);
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), client_->palette().window());
        }
        return false;
    }

  private:
    QWidget* client_;
};

}  // namespace

void bindWindow(Window& model, QWidget* top, QWidget* client, int menuHeight, DesignedFrame frame) {
    new ClientBackground(client);
    if (top != client) {
        // The client area and the menu bar cover the whole window: filling the window's own
        // background first would only touch every pixel of it once more.
        top->setAttribute(Qt::WA_NoSystemBackground);
    }
    applyWindow(model, top, client, menuHeight, frame);
    holdFixedSize(top);
    QPointer<QWidget> guardedTop(top);
    QPointer<QWidget> guardedClient(client);
    model.setObserver([&model, guardedTop, guardedClient, menuHeight, frame](const Change& change) {
        if (!guardedTop || !guardedClient) {
            return;
        }
        switch (change.kind) {
            case Change::Kind::Shown:
                bringForward(guardedTop);
                break;
            case Change::Kind::Hidden:
                guardedTop->hide();
                break;
            default:
                applyWindow(model, guardedTop, guardedClient, menuHeight, frame);
                break;
        }
    });
}

}  // namespace miv::qt
