#pragma once

class QWidget;

namespace miv::bench {

// Watches a top-level window for its first frame: the first Paint event of the window, then the
// return of the first QBackingStore::flush that follows it, when the painted frame has been
// handed to the platform (the offscreen platform's buffer, or the X server under xcb). At each
// of the two moments it records the time and, under valgrind's callgrind, dumps the
// instructions gathered so far; then it prints one line and quits the application:
//   first_paint_ns=<CLOCK_MONOTONIC at the Paint event> frame_flushed_ns=<... at the flush's
//   return> main_ns=<... when startClock() ran> window_width=<px> window_height=<px>
// followed by the same in milliseconds since startClock() for a person reading it. With
// MIV_BENCH_SMAPS=<file> set it also copies /proc/self/smaps to that file at that moment; with
// MIV_BENCH_FRAME=<file.png> it saves the flushed frame (raster backing stores, e.g. offscreen).
//
// The flush is caught by defining QBackingStore::flush in the benchmark's executable: the widget
// library calls it through its procedure linkage table, so the dynamic linker binds that call to
// the executable's definition, which times the real one (found with dlsym(RTLD_NEXT)).
void startClock();
void quitAtFirstFrame(QWidget* window);

}  // namespace miv::bench
