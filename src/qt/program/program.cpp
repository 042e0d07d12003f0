#include "program/program.h"

#include <QApplication>

#include "program/application.h"
#include "program/test_content.h"
#include "test_reader.h"
#include "widgets/picture_view.h"

namespace miv::qt {

Program::Program() {
    start();
}

Program::Program(std::shared_ptr<const content_set::OpenedTest> test)
    : Program(test, testContent(test->set)) {}

Program::Program(std::shared_ptr<const content_set::OpenedTest> test, TestContent content)
    : form_(std::move(content.content), std::move(content.pictures)) {
    readPicturesFrom(
        {QStringLiteral("test"), [test](PictureId id, int scale) -> std::optional<QByteArray> {
             std::optional<std::string> bytes = content_set::readPicture(*test, id, scale);
             if (!bytes) {
                 return std::nullopt;
             }
             return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
         }});
    start();
    view_->useNeutralNames();
}

void Program::start() {
    setUpApplication(form_.form.font());
    form_.Form_Load();
    view_ = std::make_unique<MainWindowView>(form_);
    QObject::connect(view_.get(), &MainWindowView::endRequested, [] { QApplication::exit(0); });
}

}  // namespace miv::qt
