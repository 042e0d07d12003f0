#include "program/program.h"

#include <QApplication>
#include <QTimer>
#include <utility>

#include "program/application.h"
#include "program/built_in_test.h"
#include "reader.h"
#include "test_content.h"
#include "widgets/picture_view.h"

namespace miv::qt {

Program::Program(TestContent content)
    : form_(std::move(content.content), std::move(content.pictures)) {}

Program::Program() : Program(BuiltIn{builtInTest()}) {}

Program::Program(const BuiltIn& builtIn) : Program(testContent(builtIn.test->set)) {
    start();
}

Program::Program(std::shared_ptr<const content_set::OpenedTest> test)
    : Program(testContent(test->set)) {
    readPicturesFrom(
        {QStringLiteral("test"),
         [test, refused = refused_](PictureId id, int scale) -> std::optional<QByteArray> {
             std::optional<content_set::Diagnostic> problem;
             std::optional<std::string> bytes = content_set::readPicture(*test, id, scale, problem);
             if (problem && *refused) {
                 // Read while a frame paints: the refusal waits for the event loop.
                 QTimer::singleShot(0, qApp, [refused, found = *problem] {
                     if (*refused) {
                         const auto once = std::exchange(*refused, nullptr);
                         once(found);
                     }
                 });
             }
             if (!bytes) {
                 return std::nullopt;
             }
             return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
         }});
    start();
    view_->useNeutralNames();
}

void Program::onRefusedPicture(std::function<void(const content_set::Diagnostic&)> refused) {
    *refused_ = std::move(refused);
}

void Program::start() {
    setUpApplication(form_.form.font());
    form_.Form_Load();
    view_ = std::make_unique<MainWindowView>(form_);
    QObject::connect(view_.get(), &MainWindowView::endRequested, [] { QApplication::exit(0); });
}

}  // namespace miv::qt
