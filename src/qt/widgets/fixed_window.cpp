#include "widgets/fixed_window.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "widgets/wayland_shell.h"

namespace miv::qt {

namespace {

constexpr Qt::WindowStates kResizingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Takes the maximised and full-screen states from the window, and from its QWindow, which keeps
// a state its title bar asked for even when the compositor never answered.
void clearResizingStates(QWidget* window) {
    if (window->windowState() & kResizingStates) {
        window->setWindowState(window->windowState() & ~kResizingStates);
    }
    QWindow* handle = window->windowHandle();
    if (handle != nullptr && (handle->windowStates() & kResizingStates)) {
        handle->setWindowStates(handle->windowStates() & ~kResizingStates);
    }
}

// Unmaps the window and maps it again; it shows in the normal state.
void mapAgain(QWidget* window) {
    window->hide();
    window->show();
}

class FixedSizeHolder : public QObject {
  public:
    explicit FixedSizeHolder(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            // Before the window maps: it asks for no state that would change its size.
            clearResizingStates(window_);
            watch(window_->windowHandle());
            watchWaylandInput();
        } else if (event->type() == QEvent::WindowStateChange &&
                   (window_->windowState() & kResizingStates) && !pending_ && !justMapped()) {
            // The desktop gave the window a state that it could not take back at once.
            pending_ = true;
            // Qt delivers the state while it answers the desktop: the window goes after that.
            QMetaObject::invokeMethod(this, &FixedSizeHolder::restore, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void watch(QWindow* handle) {
        if (handle != nullptr && handle != watched_) {
            watched_ = handle;
            connect(handle, &QWindow::windowStateChanged, this, &FixedSizeHolder::takeBack);
        }
    }

    // Qt's title bar sets the state on the QWindow, which asks the desktop for it and tells at
    // once, before any answer can come: the request is withdrawn there and then. A state the
    // desktop granted comes the same way, and goes back with Qt's own request.
    void takeBack() {
        QWindow* handle = window_->windowHandle();
        const Qt::WindowStates asked = handle->windowStates() & kResizingStates;
        if (!asked || insisted()) {
            return;
        }
        if (onWayland() && !withdrawResizingStates(handle, asked)) {
            return;  // left to the mapping again when the desktop has answered
        }
        handle->setWindowStates(handle->windowStates() & ~kResizingStates);
    }

    // A desktop that gives the state back at once, again and again, keeps it: no request war.
    // Twenty in a second are more than a learner's clicks on the maximise button.
    bool insisted() {
        if (!firstTakenBack_.isValid() || firstTakenBack_.hasExpired(1000)) {
            firstTakenBack_.start();
            takenBack_ = 0;
        }
        return ++takenBack_ > 20;
    }

    // A desktop that maximises every window as it maps it (a phone's) does it again at once: the
    // window then stays as that desktop wants it instead of being mapped without end.
    bool justMapped() const { return mapped_.isValid() && !mapped_.hasExpired(500); }

    void restore() {
        pending_ = false;
        // Hidden meanwhile, the window asks for the normal state when it shows again.
        if ((window_->windowState() & kResizingStates) && window_->isVisible()) {
            mapped_.start();
            mapAgain(window_);
        }
    }

    QWidget* window_;
    QWindow* watched_ = nullptr;
    bool pending_ = false;
    QElapsedTimer mapped_;
    QElapsedTimer firstTakenBack_;
    int takenBack_ = 0;
};

}  // namespace

void holdFixedSize(QWidget* window) {
    new FixedSizeHolder(window);
}

void bringForward(QWidget* window) {
    if (window->isVisible() && onWayland()) {
        // Activated, the window stays where the learner put it; mapped again, it goes where the
        // compositor puts a new window.
        if (!activateByLastPress(window->windowHandle())) {
            mapAgain(window);
        }
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace miv::qt
