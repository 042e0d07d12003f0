#pragma once

class QWidget;

namespace miv::bench {

// Watches a top-level window for its first Paint event. At that event it records the time (and,
// under valgrind's callgrind, dumps the instruction counts gathered so far); once that frame is
// painted and flushed (children included) it dumps the counts again, prints one line and quits
// the application:
//   first_frame_ns=<CLOCK_MONOTONIC at the Paint event> frame_done_ns=<... after the frame>
//   main_ns=<... when startClock() ran> window_width=<px> window_height=<px>
// followed by the same in milliseconds since startClock() for a person reading it. With
// MIV_BENCH_SMAPS=<file> set it also copies /proc/self/smaps to that file at that moment.
void startClock();
void quitAtFirstFrame(QWidget* window);

}  // namespace miv::bench
