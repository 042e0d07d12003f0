// The yardstick for the program's start: its first frame (the built-in test as it opens) written
// the plain way, with stock Qt widgets and nothing saved for later: a QMainWindow with the menu
// bar, QListWidgets for the two lists and the pairs, flat coloured QPushButtons, a QLabel for the
// count, a read-only QPlainTextEdit for the instruction and a QLabel with the JPEG of the
// thumbnail read through Qt's image plugin. The texts are compiled in; geometry, font and colours
// are the program's at start. Quits at its first flushed frame, as bench_main_window does.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "first_frame.h"

namespace {

// The built-in test's two lists in the order the program shows them at start.
const char* const kLeftNames[] = {"Алое, сабур",
                                  "Божур",
                                  "Босилек",
                                  "Бръшлян",
                                  "Бучиниш",
                                  "Бъзак, тревист бъз",
                                  "Великденче",
                                  "Волският език",
                                  "Вратига",
                                  "Върбинка",
                                  "Глухарче, Радика",
                                  "Гръмотрън ",
                                  "Дилянкови, Валерианови",
                                  "Кориандър",
                                  "Лечебна ружа",
                                  "Невен ",
                                  "Обикновен глог",
                                  "Обикновен,  бял пелин",
                                  "Самакитка, вълче биле",
                                  "Червена детелина",
                                  "Черен бъз, свирчовина",
                                  "Черен глог",
                                  "Черна боровинка"};
// 23 names, as in the left list; any trailing spaces are kept as given.
const char* const kRightNames[] = {"Aconitum",
                                   "Aloe",
                                   "Althaea officinalis",
                                   "Artemisia absinthium",
                                   "Asplenium scolopendrium",
                                   "Calendula",
                                   "Conium maculatum",
                                   "Coriandrum sativum",
                                   "Crataegus monogyna",
                                   "Crataegus pentagyna",
                                   "Hedera helix",
                                   "Ocimum basilicum",
                                   "Ononis",
                                   "Paeonia",
                                   "Sambucus ebulus",
                                   "Sambucus nigra",
                                   "Tanacetum vulgare ",
                                   "Taraxacum",
                                   "Trifolium pratense ",
                                   "Vaccinium myrtillus ",
                                   "Valerianaceae",
                                   "Verbena officinalis",
                                   "Veronica"};
// Each "\n" begins a new line in the read-only editor, so the text keeps these line breaks.
const char kInstruction[] =
    "Това е релационен тест.\n"
    "Трябва да се подберат всички правилни комбинация от двойки изрази от лявото и \n"
    "дясното списъчно поле.\n"
    "Не е задължително броят фрази в лявата част да е непременно равен на тези в \n"
    "дясната част.\n"
    "При оценяване се отчита броя въведени верни комбинации съотнесени към общия \n"
    "брой верни комбинации. Липсата на комбинация се отчита като грешен отговор\n";

// N is taken from the array, so every name is added; row 0 becomes current, which draws the first
// item selected.
template <std::size_t N>
QListWidget* list(QWidget* parent, const QRect& geometry, const char* const (&names)[N]) {
    auto* widget = new QListWidget(parent);
    widget->setGeometry(geometry);
    for (const char* name : names) {
        widget->addItem(QString::fromUtf8(name));
    }
    if (widget->count() > 0) {
        widget->setCurrentRow(0);
    }
    return widget;
}

// Every button is 81 by 25 px at its given corner. A flat button draws no bevel, so the Button
// colour shows only because autoFillBackground paints it.
QPushButton* button(QWidget* parent, const char* text, const QPoint& at, const QColor& colour,
                    bool enabled = true) {
    auto* widget = new QPushButton(QString::fromUtf8(text), parent);
    widget->setGeometry(QRect(at, QSize(81, 25)));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    // Grey text for a disabled button; of the four buttons only "Оцени" is created disabled.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    widget->setPalette(palette);
    widget->setFlat(true);
    widget->setAutoFillBackground(true);
    widget->setEnabled(enabled);
    return widget;
}

}  // namespace

int main(int argc, char* argv[]) {
    miv::bench::startClock();
    QApplication app(argc, argv);
    // Set before any widget is built, so every widget inherits this font.
    QApplication::setFont(QFont(QStringLiteral("Times New Roman"), 12));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("miv-uchebni.example MIV по Биология - билки в България"));
    // Actions added straight to the menu bar, so each one is a top-level entry with no menu.
    window.menuBar()->addAction(QStringLiteral("Exit"));
    window.menuBar()->addAction(QStringLiteral("Color"));

    // Built without a parent; setCentralWidget takes ownership. The green Window colour is painted
    // only because autoFillBackground is on.
    auto* client = new QWidget;
    QPalette green = client->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    client->setPalette(green);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);

    // The left list takes the focus before show, so it has the focus when the window first
    // appears.
    list(client, QRect(8, 32, 236, 137), kLeftNames)->setFocus();
    list(client, QRect(251, 32, 372, 137), kRightNames);
    // The pairs list starts empty, with no items added.
    auto* pairs = new QListWidget(client);
    pairs->setGeometry(56, 176, 625, 99);

    button(client, "Избрах", QPoint(80, 280), QColor(255, 128, 0));
    button(client, "Върни", QPoint(312, 280), QColor(255, 255, 128));
    button(client, "Оцени", QPoint(560, 280), QColor(192, 192, 255), false);
    button(client, "Обясни", QPoint(648, 3), QColor(0, 192, 0));

    // Orange only through autoFillBackground, like the client area.
    auto* count = new QLabel(QStringLiteral("Оставащи:"), client);
    count->setGeometry(296, 0, 97, 25);
    count->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette orange = count->palette();
    orange.setColor(QPalette::Window, QColor(255, 192, 128));
    count->setPalette(orange);
    count->setAutoFillBackground(true);

    // Base is the role the editor's text area fills, so the grey needs no autoFillBackground.
    auto* instruction = new QPlainTextEdit(QString::fromUtf8(kInstruction), client);
    instruction->setGeometry(120, 312, 609, 137);
    instruction->setReadOnly(true);
    QPalette grey = instruction->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    instruction->setPalette(grey);

    auto* thumbnail = new QLabel(client);
    thumbnail->setGeometry(8, 312, 105, 89);
    thumbnail->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    thumbnail->setLineWidth(2);
    thumbnail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Read from the resource path and decoded by the JPEG image plugin; if that fails the pixmap
    // is null and the label shows only its sunken frame.
    thumbnail->setPixmap(QPixmap(QStringLiteral(":/22.jpg")));

    // Minimum and maximum are both 750 by 490, so the window shows at this size and startup_bench
    // reads that size.
    window.setFixedSize(750, 490);
    // Attached before show, so the first Paint event is caught.
    miv::bench::quitAtFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
