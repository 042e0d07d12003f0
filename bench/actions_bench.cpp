// The learner's actions, each a click on the form's model with the main window view alive on the
// offscreen platform. A timed action includes the view updates it makes and the repaint they
// cause; the state each action needs is set up with the timing paused.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "test_run/miv.h"
#include "ui/qt/main_window_view.h"

namespace {

// Delivers what is pending: above all the repaint of the widgets that changed.
void settle() {
    QCoreApplication::processEvents();
}

// A test just started, its main window shown and painted.
struct Session {
    miv::MIV form;
    std::unique_ptr<miv::qt::MainWindowView> view;

    Session() {
        form.Form_Load();
        view = std::make_unique<miv::qt::MainWindowView>(form);
        view->show();
        settle();
    }

    void selectFirstItems() {
        form.Slowo[0].setListIndex(0);
        form.Slowo[1].setListIndex(0);
    }
    void formPairs(int count) {
        for (int i = 0; i < count; ++i) {
            selectFirstItems();
            form.Uprawl[0].click();
        }
    }
};

// Pauses the timing, sets up the state for the next action, then resumes.
template <typename Setup>
void prepare(benchmark::State& state, Setup setup) {
    state.PauseTiming();
    setup();
    settle();
    state.ResumeTiming();
}

// "Избрах" with an item selected on each side.
void FormPair(benchmark::State& state) {
    auto session = std::make_unique<Session>();
    for (auto _ : state) {
        prepare(state, [&session] {
            if (session->form.Slowo[0].count() == 0) {
                session = std::make_unique<Session>();
            }
            session->selectFirstItems();
        });
        session->form.Uprawl[0].click();
        settle();
    }
}

// "Върни" on the chosen pair just formed.
void TakePairBack(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        prepare(state, [&session] {
            session.formPairs(1);
            session.form.Slowo[2].setListIndex(session.form.Slowo[2].count() - 1);
        });
        session.form.Uprawl[1].click();
        settle();
    }
}

// "Оцени" after all 23 pairs are formed.
void Grade23Pairs(benchmark::State& state) {
    std::unique_ptr<Session> session;
    for (auto _ : state) {
        prepare(state, [&session] {
            session.reset();
            session = std::make_unique<Session>();
            session->formPairs(23);
        });
        session->form.Uprawl[2].click();
        settle();
    }
}

// "Обясни" during the test: it forms the selected pair and explains it.
void ExplainDuringTest(benchmark::State& state) {
    std::unique_ptr<Session> session;
    for (auto _ : state) {
        prepare(state, [&session] {
            session.reset();
            session = std::make_unique<Session>();
            session->form.Slowo[0].setListIndex(5);
            session->form.Slowo[1].setListIndex(7);
        });
        session->form.Uprawl[3].click();
        settle();
    }
}

// "Обясни" after grading, on the selected chosen pair.
void ExplainGradedPair(benchmark::State& state) {
    Session session;
    session.formPairs(23);
    session.form.Uprawl[2].click();
    int pair = 0;
    for (auto _ : state) {
        prepare(state, [&session, &pair] {
            pair = (pair + 1) % session.form.Slowo[2].count();
            session.form.Slowo[2].setListIndex(pair);
        });
        session.form.Uprawl[3].click();
        settle();
    }
}

// A click on an item of the left list: the thumbnail follows it.
void SelectLeftItem(benchmark::State& state) {
    Session session;
    int row = 0;
    for (auto _ : state) {
        prepare(state, [&row] { row = (row + 1) % 23; });
        session.form.Slowo[0].setListIndex(row);
        settle();
    }
}

// A click on the thumbnail opens the picture window; the setup hides it again.
void OpenPictureWindow(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        prepare(state, [&session] {
            if (session.form.pictureWindow() != nullptr) {
                session.form.pictureWindow()->window.hide();
            }
        });
        session.form.Grafika[0].click();
        settle();
    }
}

// The first click on the thumbnail after the start.
void OpenPictureWindowFirstTime(benchmark::State& state) {
    std::unique_ptr<Session> session;
    for (auto _ : state) {
        prepare(state, [&session] {
            session.reset();
            session = std::make_unique<Session>();
        });
        session->form.Grafika[0].click();
        settle();
    }
}

}  // namespace

BENCHMARK(FormPair)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(TakePairBack)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Grade23Pairs)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(100);
BENCHMARK(ExplainDuringTest)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(100);
BENCHMARK(ExplainGradedPair)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SelectLeftItem)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(OpenPictureWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(OpenPictureWindowFirstTime)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(100);

int main(int argc, char** argv) {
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
