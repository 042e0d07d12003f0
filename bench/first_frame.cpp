#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MIV_DUMP_INSTRUCTIONS(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define MIV_DUMP_INSTRUCTIONS(name) ((void)0)
#endif

namespace miv::bench {

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long mainNs = 0;

class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && firstFrameNs_ == 0) {
            firstFrameNs_ = monotonicNs();
            MIV_DUMP_INSTRUCTIONS("first frame");
            // Runs once the whole frame, children included, is painted and flushed.
            QMetaObject::invokeMethod(
                this, [this] { finish(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void finish() {
        const long long doneNs = monotonicNs();
        MIV_DUMP_INSTRUCTIONS("frame painted");
        std::printf(
            "first_frame_ns=%lld frame_done_ns=%lld main_ns=%lld window_width=%d "
            "window_height=%d\n",
            firstFrameNs_, doneNs, mainNs, window_->width(), window_->height());
        std::printf("first frame %.2f ms, frame painted %.2f ms after main()\n",
                    (firstFrameNs_ - mainNs) / 1e6, (doneNs - mainNs) / 1e6);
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
        QCoreApplication::quit();
    }

    QWidget* window_;
    long long firstFrameNs_ = 0;
};

}  // namespace

void startClock() {
    mainNs = monotonicNs();
}

void quitAtFirstFrame(QWidget* window) {
    new FirstFrame(window);
}

}  // namespace miv::bench
