#include "widgets/wayland_shell.h"

#include <QGuiApplication>
#include <QWindow>

#if MIV_WAYLAND_CLIENT
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <cstring>

#include "xdg-shell-client-protocol.h"
#endif

namespace miv::qt {

#if MIV_WAYLAND_CLIENT

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void* nativeResource(const char* name, QWindow* window = nullptr) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) {
        return nullptr;
    }
    return window != nullptr ? native->nativeResourceForWindow(name, window)
                             : native->nativeResourceForIntegration(name);
}

// The names of the compositor's globals that the program looks for, as its registry lists them.
struct Globals {
    bool activation = false;
};

void addGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "xdg_activation_v1") == 0) {
        static_cast<Globals*>(data)->activation = true;
    }
}

void removeGlobal(void*, wl_registry*, uint32_t) {}

// Reads the compositor's globals once, on a queue of its own: Qt's queue, and the events Qt is
// waiting for, stay untouched.
Globals readGlobals() {
    Globals globals;
    auto* display = static_cast<wl_display*>(nativeResource("wl_display"));
    if (display == nullptr) {
        return globals;
    }
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    static const wl_registry_listener listener{addGlobal, removeGlobal};
    wl_registry_add_listener(registry, &listener, &globals);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return globals;
}

}  // namespace

bool withdrawResizingStates(QWindow* window, Qt::WindowStates states) {
    if (!onWayland()) {
        return false;
    }
    auto* toplevel = static_cast<xdg_toplevel*>(nativeResource("xdg_toplevel", window));
    if (toplevel == nullptr) {
        return false;
    }
    if (states & Qt::WindowMaximized) {
        xdg_toplevel_unset_maximized(toplevel);
    }
    if (states & Qt::WindowFullScreen) {
        xdg_toplevel_unset_fullscreen(toplevel);
    }
    return true;
}

bool compositorOffersActivation() {
    if (!onWayland()) {
        return false;
    }
    static const bool offered = readGlobals().activation;
    return offered;
}

#else

bool withdrawResizingStates(QWindow*, Qt::WindowStates) {
    return false;
}

bool compositorOffersActivation() {
    return false;
}

#endif

}  // namespace miv::qt
