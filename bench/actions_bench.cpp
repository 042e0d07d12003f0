// The learner's actions, each a click on the form's model with the main window view alive on the
// offscreen platform. Each is timed twice: "repaint:0" is the click handler with the view updates
// it makes (the widgets take the new state), "repaint:1" adds the repaint those updates cause. The
// state each action needs is set up with the timing paused.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <cstdio>
#include <memory>
#include <string>

#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "program/built_in_test.h"
#include "test_content.h"
#include "views/main_window_view.h"
#include "widgets/picture_store.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MIV_COUNT_INSTRUCTIONS() CALLGRIND_TOGGLE_COLLECT
#define MIV_DUMP_INSTRUCTIONS(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define MIV_COUNT_INSTRUCTIONS() ((void)0)
#define MIV_DUMP_INSTRUCTIONS(name) ((void)0)
#endif

namespace {

using miv::kGreen;
using miv::kIzbrah;
using miv::kLeft;
using miv::kObqsni;
using miv::kOceni;
using miv::kPairs;
using miv::kRed;
using miv::kRight;
using miv::kThumbnail;
using miv::kWyrni;

// Delivers everything pending, above all the repaint of the widgets that changed and the delayed
// layouts of the item views, until nothing is left (one pass may leave a layout behind).
void settle() {
    QEventLoop loop;
    for (int pass = 0; pass < 100 && loop.processEvents(); ++pass) {
    }
}

// A test just started, its main window shown and painted.
struct Session {
    miv::TestContent content = miv::testContent(miv::qt::builtInTest()->set);
    miv::MIV form{std::move(content.content), std::move(content.pictures)};
    miv::qt::PictureStore pictures;
    std::unique_ptr<miv::qt::MainWindowView> view;

    Session() {
        form.Form_Load();
        view = std::make_unique<miv::qt::MainWindowView>(form, pictures);
        view->show();
        settle();
    }

    void selectFirstItems() {
        form.Slowo[kLeft].setListIndex(0);
        form.Slowo[kRight].setListIndex(0);
    }
    void formPairs(int count) {
        for (int i = 0; i < count; ++i) {
            selectFirstItems();
            form.Uprawl[kIzbrah].click();
        }
    }
};

// Times `action`, with the repaint it causes when the benchmark's argument is 1. Before each run,
// untimed: a new session when `fresh`,
// then `setup` brings the session to the state the action needs. Under valgrind's callgrind
// (bench/action_instructions.sh) only the actions are counted, and each benchmark ends with a dump
// named after it and its number of runs.
template <typename Setup, typename Action>
void measure(benchmark::State& state, const char* name, bool fresh, Setup setup, Action action) {
    const bool withRepaint = state.range(0) != 0;
    auto session = std::make_unique<Session>();
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) {
            session.reset();
            session = std::make_unique<Session>();
        }
        setup(*session);
        settle();
        state.ResumeTiming();
        MIV_COUNT_INSTRUCTIONS();
        action(*session);
        if (withRepaint) {
            settle();
        }
        MIV_COUNT_INSTRUCTIONS();
        if (!withRepaint) {
            state.PauseTiming();
            settle();
            state.ResumeTiming();
        }
    }
    const std::string dump = std::string(name) + "/repaint:" + std::to_string(state.range(0)) +
                             " " + std::to_string(state.iterations());
    MIV_DUMP_INSTRUCTIONS(dump.c_str());
}

// "Избрах" with an item selected on each side; the setup takes the last pair back first.
void FormPair(benchmark::State& state) {
    measure(
        state, __func__, false,
        [](Session& s) {
            if (s.form.Slowo[kPairs].count() > 0) {
                s.form.Slowo[kPairs].setListIndex(s.form.Slowo[kPairs].count() - 1);
                s.form.Uprawl[kWyrni].click();
            }
            s.selectFirstItems();
        },
        [](Session& s) { s.form.Uprawl[kIzbrah].click(); });
}

// "Върни" on the chosen pair just formed.
void TakePairBack(benchmark::State& state) {
    measure(
        state, __func__, false,
        [](Session& s) {
            s.formPairs(1);
            s.form.Slowo[kPairs].setListIndex(s.form.Slowo[kPairs].count() - 1);
        },
        [](Session& s) { s.form.Uprawl[kWyrni].click(); });
}

// "Оцени" after all 23 pairs are formed.
void Grade23Pairs(benchmark::State& state) {
    measure(
        state, __func__, true, [](Session& s) { s.formPairs(23); },
        [](Session& s) { s.form.Uprawl[kOceni].click(); });
}

// "Обясни" during the test: it forms the selected pair and explains it.
void ExplainDuringTest(benchmark::State& state) {
    measure(
        state, __func__, true,
        [](Session& s) {
            s.form.Slowo[kLeft].setListIndex(5);
            s.form.Slowo[kRight].setListIndex(7);
        },
        [](Session& s) { s.form.Uprawl[kObqsni].click(); });
}

// "Обясни" after grading, on the selected chosen pair (the next one each time).
void ExplainGradedPair(benchmark::State& state) {
    int pair = 0;
    measure(
        state, __func__, false,
        [&pair](Session& s) {
            if (s.form.Uprawl[kIzbrah].enabled()) {
                s.formPairs(23);
                s.form.Uprawl[kOceni].click();
            }
            pair = (pair + 1) % s.form.Slowo[kPairs].count();
            s.form.Slowo[kPairs].setListIndex(pair);
        },
        [](Session& s) { s.form.Uprawl[kObqsni].click(); });
}

// A click on an item of the left list: the thumbnail follows it.
void SelectLeftItem(benchmark::State& state) {
    int row = 0;
    measure(
        state, __func__, false, [&row](Session&) { row = (row + 1) % 23; },
        [&row](Session& s) { s.form.Slowo[kLeft].setListIndex(row); });
}

// A click on the thumbnail opens the picture window; the setup hides it again.
void OpenPictureWindow(benchmark::State& state) {
    measure(
        state, __func__, false,
        [](Session& s) {
            if (s.form.pictureWindow() != nullptr) {
                s.form.pictureWindow()->window.hide();
            }
        },
        [](Session& s) { s.form.Grafika[kThumbnail].click(); });
}

// The first click on the thumbnail after the start.
void OpenPictureWindowFirstTime(benchmark::State& state) {
    measure(
        state, __func__, true, [](Session&) {},
        [](Session& s) { s.form.Grafika[kThumbnail].click(); });
}

// The colour window, opened through "Color" as the learner does.
miv::Cwiat& openColourWindow(Session& s) {
    if (s.form.colourWindow() == nullptr) {
        s.form.Cwqt.click();
    }
    return *s.form.colourWindow();
}

// "Color": opens the colour window (built anew at every opening); the setup closes it again.
void OpenColourWindow(benchmark::State& state) {
    measure(
        state, __func__, false,
        [](Session& s) {
            if (s.form.colourWindow() != nullptr) {
                s.form.colourWindow()->mnu_Otkaz.click();
            }
        },
        [](Session& s) { s.form.Cwqt.click(); });
}

// A move of the red slider in the open colour window: the swatch, the value labels and the
// sample follow it, and the main window's store takes the colour.
void MoveSlider(benchmark::State& state) {
    int value = 0;
    measure(
        state, __func__, false,
        [&value](Session& s) {
            openColourWindow(s);
            value = (value + 37) % 256;
        },
        [&value](Session& s) { s.form.colourWindow()->Slider1[kRed].userMoved(value); });
}

// "Запис" after a slider move: the main window takes the new colours, the colour window closes.
void SaveColours(benchmark::State& state) {
    int value = 0;
    measure(
        state, __func__, false,
        [&value](Session& s) {
            miv::Cwiat& colours = openColourWindow(s);
            value = (value + 37) % 256;
            colours.Slider1[kGreen].userMoved(value);
        },
        [](Session& s) { s.form.colourWindow()->mnu_zapis.click(); });
}

// The offscreen platform warns at every show and raise of a window that it cannot do some of it.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

BENCHMARK(FormPair)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(TakePairBack)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(Grade23Pairs)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(100);
BENCHMARK(ExplainDuringTest)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(100);
BENCHMARK(ExplainGradedPair)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(SelectLeftItem)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(OpenPictureWindow)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(OpenColourWindow)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(MoveSlider)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(SaveColours)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(OpenPictureWindowFirstTime)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(100);

int main(int argc, char** argv) {
    qInstallMessageHandler(quietPlatform);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
