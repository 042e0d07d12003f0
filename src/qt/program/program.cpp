/*
 * Builds the program around its main form. Every public constructor ends in the private one, which
 * hands the test's content lists and picture set to the form; each then calls start(). start()
 * sets up the application with the form's font, loads the form, builds the main window view and
 * connects the view's end request. For a test opened at run time, the picture store reads each
 * picture from the opened test when it is needed, and a failed full read is reported through the
 * shared refused_ handler.
 */
#include "program/program.h"

#include <QApplication>
#include <QTimer>
#include <utility>

#include "content_reader/reader.h"
#include "program/application.h"
#include "program/built_in_test.h"
#include "test_content.h"

namespace miv::qt {

Program::Program(TestContent content)
    : form_(std::move(content.content), std::move(content.pictures)) {}

Program::Program() : Program(BuiltIn{builtInTest()}) {}

Program::Program(const BuiltIn& builtIn) : Program(testContent(builtIn.test->set)) {
    start();
}

Program::Program(std::shared_ptr<const content_set::OpenedTest> test)
    : Program(testContent(test->set)) {
    pictures_.readFrom(
        [test, refused = refused_](PictureId id, int scale) -> std::optional<QByteArray> {
            content_set::PictureRead read = content_set::readPicture(*test, id, scale);
            // A refusal is queued only while a handler is set; the picture's bytes, if any, are
            // still returned below.
            if (read.problem && *refused) {
                // Read while a frame paints: the refusal waits for the event loop.
                QTimer::singleShot(0, qApp, [refused, found = *read.problem] {
                    // Checked again because several reads can queue before the first runs;
                    // std::exchange empties the shared handler before calling it, so it runs once
                    // and later reads queue nothing.
                    if (*refused) {
                        const auto once = std::exchange(*refused, nullptr);
                        once(found);
                    }
                });
            }
            if (!read.bytes) {
                return std::nullopt;
            }
            return QByteArray(read.bytes->data(), static_cast<qsizetype>(read.bytes->size()));
        });
    start();
    // Only after start(), because view_ exists only from then on.
    view_->useNeutralNames();
}

void Program::onRefusedPicture(std::function<void(const content_set::Diagnostic&)> refused) {
    *refused_ = std::move(refused);
}

void Program::onEnd(std::function<void()> ended) {
    ended_ = std::move(ended);
}

void Program::start() {
    setUpApplication(form_.form.font());
    form_.Form_Load();
    view_ = std::make_unique<MainWindowView>(form_, pictures_);
    QObject::connect(view_.get(), &MainWindowView::endRequested, [this] {
        // ended_ is read when the signal fires, so onEnd may be called after construction.
        if (ended_) {
            ended_();
        } else {
            QApplication::exit(0);
        }
    });
}

}  // namespace miv::qt
