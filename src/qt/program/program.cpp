#include "program/program.h"

#include <QApplication>

#include "program/application.h"

namespace miv::qt {

Program::Program() {
    setUpApplication(form_.form.font());
    form_.Form_Load();
    view_ = std::make_unique<MainWindowView>(form_);
    QObject::connect(view_.get(), &MainWindowView::endRequested, [] { QApplication::exit(0); });
}

}  // namespace miv::qt
