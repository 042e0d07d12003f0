/*
 * On Wayland, opens the program's own event queue on the display connection Qt already made. It
 * binds the seat and the xdg_activation_v1 global there, and has the seat's pointer and keyboard
 * listeners record the serial and focused surface of each button or key press. connection() makes
 * the Connection lazily, once; watchWaylandInput() only forces that to happen early, so presses
 * are recorded before they are needed. activateByLastPress() first dispatches whatever events have
 * reached the private queue, then asks for an activation token in the name of the last recorded
 * press and activates the window with it. withdrawResizingStates() talks to the window's
 * xdg_toplevel directly and needs no Connection.
 */
#include "widgets/wayland_shell.h"

#include <QGuiApplication>
#include <QWindow>

#if MIV_WAYLAND_CLIENT
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"
#endif

namespace miv::qt {

#if MIV_WAYLAND_CLIENT

namespace {

// Matches any platform name that begins with "wayland", so variants of the plugin named that way
// count too.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Null when Qt exposes no native interface; with a window the name is looked up for that window,
// otherwise for the whole platform integration, as for "wl_display".
void* nativeResource(const char* name, QWindow* window = nullptr) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) {
        return nullptr;
    }
    return window != nullptr ? native->nativeResourceForWindow(name, window)
                             : native->nativeResourceForIntegration(name);
}

// The program's own view of the connection Qt made: the seat and the activation global, bound on
// a queue of the program's own, so that Qt's queue and the events Qt waits for stay untouched.
// The compositor sends the learner's presses to these objects too, with the same serials.
struct Connection {
    wl_display* display = nullptr;
    // The program's own queue: events of the objects bound below are delivered only when this
    // queue is dispatched, never when Qt dispatches its own queue.
    wl_event_queue* queue = nullptr;
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    wl_keyboard* keyboard = nullptr;
    xdg_activation_v1* activation = nullptr;
    // The last press of a button or a key, and the surface it went to.
    uint32_t pressSerial = 0;
    // The surface that had pointer or keyboard focus at the last press; null when that press came
    // with no focus known, which makes activateByLastPress() give up.
    wl_surface* pressed = nullptr;
    // Focus as the enter and leave events report it, kept so that a press can be tied to the
    // surface it went to.
    wl_surface* pointerFocus = nullptr;
    wl_surface* keyboardFocus = nullptr;
};

// A listener slot for events the program does not need: it takes the data pointer and whatever
// parameters the slot's signature has, and does nothing; the template arguments spell that
// signature out.
template <typename... Ignored>
void ignore(void*, Ignored...) {}

void pointerEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
    static_cast<Connection*>(data)->pointerFocus = surface;
}
void pointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    static_cast<Connection*>(data)->pointerFocus = nullptr;
}
// A release leaves the press's serial and surface in place, since the activation must name the
// press, not the release.
void pointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
    auto* connection = static_cast<Connection*>(data);
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) {
        connection->pressSerial = serial;
        connection->pressed = connection->pointerFocus;
    }
}
// Slots are positional, in the order of wl_pointer_listener: enter, leave, motion, button, then
// the axis and frame events; any slot past the last one written stays null.
const wl_pointer_listener kPointerListener{pointerEnter,
                                           pointerLeave,
                                           ignore<wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t>,
                                           pointerButton,
                                           ignore<wl_pointer*, uint32_t, uint32_t, wl_fixed_t>,
                                           ignore<wl_pointer*>,
                                           ignore<wl_pointer*, uint32_t>,
                                           ignore<wl_pointer*, uint32_t, uint32_t>,
                                           ignore<wl_pointer*, uint32_t, int32_t>,
                                           ignore<wl_pointer*, uint32_t, int32_t>};

// The keymap arrives as a file descriptor that the client owns; closing it keeps one descriptor
// from leaking with each keymap event.
void keymap(void*, wl_keyboard*, uint32_t, int32_t descriptor, uint32_t) {
    close(descriptor);  // Qt reads the keys' meanings; this copy of the map is not needed
}
void keyboardEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
    static_cast<Connection*>(data)->keyboardFocus = surface;
}
void keyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) {
    static_cast<Connection*>(data)->keyboardFocus = nullptr;
}
// Keys and buttons share one serial and one surface, so the last press of either wins: a click
// followed by a key press leaves the key's serial.
void key(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
    auto* connection = static_cast<Connection*>(data);
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
        connection->pressSerial = serial;
        connection->pressed = connection->keyboardFocus;
    }
}
const wl_keyboard_listener kKeyboardListener{
    keymap,
    keyboardEnter,
    keyboardLeave,
    key,
    ignore<wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>,
    ignore<wl_keyboard*, int32_t, int32_t>};

// Capabilities can be announced again; the null checks keep a single pointer and a single keyboard
// object, each with its listener.
void capabilities(void* data, wl_seat* seat, uint32_t capabilities) {
    auto* connection = static_cast<Connection*>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && connection->pointer == nullptr) {
        connection->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(connection->pointer, &kPointerListener, connection);
    }
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && connection->keyboard == nullptr) {
        connection->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(connection->keyboard, &kKeyboardListener, connection);
    }
}
const wl_seat_listener kSeatListener{capabilities, ignore<wl_seat*, const char*>};

// Runs for each global on the program's queue, during the first round trip in connection().
void addGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t version) {
    auto* connection = static_cast<Connection*>(data);
    // The activation global is bound at version 1.
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        connection->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && connection->seat == nullptr) {
        // Version 5 at most: the listeners above know the events up to there.
        connection->seat = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5u)));
        // Only the first seat advertised is bound; its capabilities arrive on the second round
        // trip in connection().
        wl_seat_add_listener(connection->seat, &kSeatListener, connection);
    }
}
const wl_registry_listener kRegistryListener{addGlobal, ignore<wl_registry*, uint32_t>};

// Made once, on the first call, and kept for the program's run.
Connection* connection() {
    // A function-local static is initialised once, even when called from several threads; a null
    // result (no wl_display) is kept too, so a failed attempt is not retried.
    static Connection* made = [] {
        auto* display = static_cast<wl_display*>(nativeResource("wl_display"));
        if (display == nullptr) {
            return static_cast<Connection*>(nullptr);
        }
        auto* connection = new Connection;
        connection->display = display;
        connection->queue = wl_display_create_queue(display);
        // The registry is created through a wrapper whose queue is already the private one, so the
        // registry and every object bound from it start on that queue and never on Qt's;
        // destroying the wrapper leaves the registry in place.
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), connection->queue);
        wl_registry* registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry, &kRegistryListener, connection);
        // The globals, then the seat's capabilities.
        wl_display_roundtrip_queue(display, connection->queue);
        // The first trip runs addGlobal, which binds the seat; only the second delivers the
        // capabilities event, so without it the pointer and keyboard would not exist yet when
        // connection() returns.
        wl_display_roundtrip_queue(display, connection->queue);
        return connection;
    }();
    return made;
}

// Copies the token into the std::string that activateByLastPress() passed as data; that string
// outlives the request, which is destroyed before that function returns.
void tokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::string*>(data) = token;
}
const xdg_activation_token_v1_listener kTokenListener{tokenDone};

}  // namespace

// Returns true as soon as the toplevel exists, even when `states` holds neither state and nothing
// is sent.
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

// Only forces the lazy connection: from then on, presses reach the private queue and wait there
// until activateByLastPress() dispatches them.
void watchWaylandInput() {
    if (onWayland()) {
        connection();
    }
}

bool compositorOffersActivation() {
    // connection() returns the cached static, so calling it twice makes nothing new.
    return onWayland() && connection() != nullptr && connection()->activation != nullptr;
}

bool activateByLastPress(QWindow* window) {
    if (!compositorOffersActivation()) {
        return false;
    }
    Connection* wayland = connection();
    auto* surface = static_cast<wl_surface*>(nativeResource("surface", window));
    // The presses that came since the last look.
    wl_display_dispatch_queue_pending(wayland->display, wayland->queue);
    // Checked only after the dispatch, because pressed can only be set during it; no press yet, or
    // a press with no focus surface, gives false.
    if (surface == nullptr || wayland->seat == nullptr || wayland->pressed == nullptr) {
        return false;
    }
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(wayland->activation);
    std::string token;
    xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
    xdg_activation_token_v1_set_serial(request, wayland->pressSerial, wayland->seat);
    // The surface named here is the one the press went to, which may be a different window of the
    // program from `surface`, the one to activate.
    xdg_activation_token_v1_set_surface(request, wayland->pressed);
    xdg_activation_token_v1_commit(request);
    // The compositor answers at once; a few round trips at most.
    for (int trip = 0; trip < 5 && token.empty(); ++trip) {
        // Each trip blocks until the compositor has answered everything sent so far, and
        // dispatches the private queue, where tokenDone fills `token`; a negative result ends the
        // wait, and five trips with no token give false.
        if (wl_display_roundtrip_queue(wayland->display, wayland->queue) < 0) {
            break;
        }
    }
    // Destroyed whether or not a token came, so tokenDone can no longer write to the local string.
    xdg_activation_token_v1_destroy(request);
    if (token.empty()) {
        return false;
    }
    // The token is spent on the window to activate; flushing sends the request now instead of
    // leaving it buffered until something else flushes the connection.
    xdg_activation_v1_activate(wayland->activation, token.c_str(), surface);
    wl_display_flush(wayland->display);
    return true;
}

#else

// Without the Wayland client library, each call answers false or does nothing.
bool withdrawResizingStates(QWindow*, Qt::WindowStates) {
    return false;
}

void watchWaylandInput() {}

bool compositorOffersActivation() {
    return false;
}

bool activateByLastPress(QWindow*) {
    return false;
}

#endif

}  // namespace miv::qt
