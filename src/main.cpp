/*
 * Builds the form model and loads it before a view is bound to it, then runs the event loop; the
 * form's request to end the program quits that loop.
 */
#include <QApplication>

#include "test_run/miv.h"
#include "ui/qt/application.h"
#include "ui/qt/main_window_view.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    miv::MIV form;
    miv::qt::setUpApplication(form.form.font());
    form.endProgram = [] { QApplication::exit(0); };
    form.Form_Load();
    miv::qt::MainWindowView view(form);
    view.show();
    return QApplication::exec();
}
