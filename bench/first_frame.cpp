/*
 * Times a window's start up to its first frame and then quits. startClock stores the start time in
 * mainNs; quitAtFirstFrame attaches a FirstFrame event filter to the window, which records the
 * time of the window's first Paint event. The QBackingStore::flush defined at the end of this file
 * runs Qt's own flush and then reports to that filter through the global watch pointer. The first
 * flush of the watched window after the Paint records the second time and queues finish, which
 * prints both times, optionally copies smaps and the frame, and quits the application.
 */
#include "first_frame.h"

#include <dlfcn.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MIV_DUMP_INSTRUCTIONS(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define MIV_DUMP_INSTRUCTIONS(name) ((void)0)
#endif

namespace miv::bench {

namespace {

// Nanoseconds on CLOCK_MONOTONIC, which is shared by all processes, so startup_bench can subtract
// its own spawn time: 2 s and 500 ns give 2000000500.
long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Stays 0 unless startClock ran, and then the printed milliseconds count from the clock's origin.
long long mainNs = 0;

class FirstFrame : public QObject {
  public:
    // Parented to the window, so it is deleted with it, and watch then reads null.
    explicit FirstFrame(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first Paint is timed; returning false lets every event through to the window
        // unchanged.
        if (watched == window_ && event->type() == QEvent::Paint && firstPaintNs_ == 0) {
            firstPaintNs_ = monotonicNs();
            MIV_DUMP_INSTRUCTIONS("first paint");
        }
        return false;
    }

    // Called as the real flush returns. Only a flush of the watched window after its first
    // Paint event counts: that is the frame the person sees.
    void flushed(QBackingStore* store, QWindow* window) {
        if (firstPaintNs_ == 0 || flushedNs_ != 0 || window != window_->windowHandle()) {
            return;
        }
        flushedNs_ = monotonicNs();
        MIV_DUMP_INSTRUCTIONS("frame flushed");
        // For comparing the look before and after a change, pixel for pixel.
        if (qEnvironmentVariableIsSet("MIV_BENCH_FRAME") &&
            store->paintDevice()->devType() == QInternal::Image) {
            // Copies the image and detaches it, so the saved frame keeps its pixels after later
            // painting into the store.
            frame_ = *static_cast<QImage*>(store->paintDevice());
            frame_.detach();
        }
        // Queued so that finish runs from the event loop after this flush and the paint have
        // returned, not inside them.
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    }

  private:
    void finish() {
        // startup_bench finds these name=value fields by searching for each name followed by "=".
        std::printf(
            "first_paint_ns=%lld frame_flushed_ns=%lld main_ns=%lld window_width=%d "
            "window_height=%d\n",
            firstPaintNs_, flushedNs_, mainNs, window_->width(), window_->height());
        std::printf("first paint %.2f ms, frame flushed %.2f ms after main()\n",
                    (firstPaintNs_ - mainNs) / 1e6, (flushedNs_ - mainNs) / 1e6);
        std::fflush(stdout);
        // For startup_bench --memory: where the resident memory is at this moment.
        const QString smaps = qEnvironmentVariable("MIV_BENCH_SMAPS");
        if (!smaps.isEmpty()) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(smaps);
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
                out.write(in.readAll());
            }
        }
        if (!frame_.isNull()) {
            frame_.save(qEnvironmentVariable("MIV_BENCH_FRAME"), "PNG");
        }
        QCoreApplication::quit();
    }

    QWidget* window_;
    long long firstPaintNs_ = 0;
    long long flushedNs_ = 0;
    QImage frame_;
};

// A QPointer, so the flush override skips the report once the FirstFrame has been deleted.
QPointer<FirstFrame> watch;

}  // namespace

void startClock() {
    mainNs = monotonicNs();
}

void quitAtFirstFrame(QWidget* window) {
    watch = new FirstFrame(window);
}

}  // namespace miv::bench

// Takes the place of Qt's own for every call from the widget library (see first_frame.h).
void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    // Looked up once, at the first flush; RTLD_NEXT skips this executable and finds the definition
    // in the Qt library.
    static const auto real = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    if (real == nullptr) {
        std::fprintf(stderr, "first_frame: QBackingStore::flush not found in Qt\n");
        std::abort();
    }
    // The real flush runs first, so the time is taken at its return.
    real(this, region, window, offset);
    if (miv::bench::watch) {
        // With no window given, the backing store's own window is the one compared.
        miv::bench::watch->flushed(this, window != nullptr ? window : this->window());
    }
}
