// The program's start-up as src/app/main.cpp does it, quitting at the main window's first painted
// frame: with no argument the built-in test, with one the test it names (a test file, a folder
// or a content.toml), opened and checked before the application starts, as `miv` and `miv TEST`
// do.

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>

#include "content_reader/reader.h"
#include "first_frame.h"
#include "program/built_in_test.h"
#include "program/program.h"

int main(int argc, char* argv[]) {
    miv::bench::startClock();
    std::shared_ptr<const content_set::OpenedTest> test;
    std::shared_ptr<const content_set::OpenedTest> builtIn;
    if (argc == 1) {
        builtIn = miv::qt::builtInTest();
    } else {
        content_set::OpenOptions options;
        options.picturesInFull = false;  // as the player opens it
        content_set::OpenResult opened = content_set::openTest(argv[1], options);
        if (!opened.test) {
            std::fprintf(stderr, "bench_main_window: %s cannot be opened\n", argv[1]);
            return 1;
        }
        test = std::make_shared<const content_set::OpenedTest>(std::move(*opened.test));
    }
    QApplication app(argc, argv);
    std::optional<miv::qt::Program> program;
    if (test) {
        program.emplace(test);
    } else {
        program.emplace(miv::qt::Program::BuiltIn{builtIn});
    }
    miv::bench::quitAtFirstFrame(&program->mainWindow());
    program->mainWindow().show();
    return QApplication::exec();
}
