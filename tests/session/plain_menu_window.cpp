// A plain Qt program to hold this program's behaviour against: a QMainWindow with a menu bar of
// two commands and a list with the focus, nothing of the program's own. alt_taps.py runs it and
// the program alike under Orca (docs/accessibility.md, "Limits that remain").
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain Qt window"));
    window.menuBar()->addAction(QStringLiteral("Exit"), &application, &QApplication::quit);
    window.menuBar()->addAction(QStringLiteral("Color"));
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Plain list"));
    for (int i = 1; i <= 20; ++i) {
        list->addItem(QStringLiteral("Item %1").arg(i));
    }
    list->setCurrentRow(0);
    window.setCentralWidget(list);
    window.resize(500, 400);
    window.show();
    list->setFocus();
    return QApplication::exec();
}
