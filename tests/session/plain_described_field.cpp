// A plain Qt program to hold the editor's messages against under Orca: two line edits named by
// their labels, the second with an accessible description, as the editor gives a field with a
// message. editor_screen_reader_test.py listens to both.
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain Qt form"));
    auto* form = new QFormLayout(&window);
    auto* name = new QLineEdit(&window);
    name->setAccessibleName(QStringLiteral("Plain name"));
    form->addRow(QStringLiteral("Plain name:"), name);
    auto* address = new QLineEdit(&window);
    address->setAccessibleName(QStringLiteral("Plain address"));
    address->setAccessibleDescription(QStringLiteral("The plain address is missing"));
    form->addRow(QStringLiteral("Plain address:"), address);
    window.resize(400, 150);
    window.show();
    name->setFocus();
    return QApplication::exec();
}
