// SPDX-License-Identifier: GPL-3.0-or-later
// LeakSanitizer's defaults for every executable of a sanitizer build (cmake/flags.cmake).
//
// GCC 12's LeakSanitizer reads a thread-local block that glibc took from the heap as if it began
// with glibc 2.19's block header whenever its address is 16 past a 4096 boundary, and then
// crashes in its tracer at exit ("Tracer caught signal 11", "DTLS ... at 0xf2b-..."). Which
// block lands there depends on nothing but the heap's layout: the JPEG library's thread-local
// data, loaded with Qt's JPEG plugin, did so after unrelated changes. So the leak check does not
// scan thread-local storage (use_tls=0); what it loses are the roots glib keeps only there (its
// per-thread slice caches, allocated through the event loop Qt runs on glib), so blocks that
// glib allocated are not reported: the fast unwinder stops at glib's own frames, so they are
// suppressed by glib's library name. Our own code keeps no heap block in thread-local storage
// and calls no glib function, so no leak of ours can hide behind this. The same holds for the
// dynamic loader's list of globally loaded libraries, which it grows when a library is opened
// with RTLD_GLOBAL (Qt's Wayland plugin does) and keeps where the leak check no longer looks.

extern "C" {

const char* __lsan_default_options() {
    return "use_tls=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:add_to_global_resize\n";
}

}  // extern "C"
