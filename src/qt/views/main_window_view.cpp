/*
 * Mirrors the main form on screen and serves as its host. Construction builds the menu, the
 * controls and the tab order, binds the window, mirrors any picture or colour window the form
 * already made, and only then registers itself with setHost, so later windows arrive through the
 * host callbacks; the destructor unregisters it. The picture boxes here and in the picture window
 * name their pictures through pictureName, which reads the form's left list and the neutral-names
 * flag. The colour window's view is made on the form's call, its form's release is queued when it
 * closes, and the view is dropped when that form announces its destruction.
 */
#include "views/main_window_view.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "bindings/bindings.h"
#include "bindings/window_binding.h"
#include "views/colour_window_view.h"
#include "views/pair_verdict_names.h"
#include "views/picture_window_view.h"
#include "widgets/announcer.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "widgets/units.h"

namespace miv::qt {

MainWindowView::MainWindowView(MIV& form, PictureStore& pictures, QWidget* parent)
    : MenuWindow(parent), form_(form), pictures_(pictures) {
    setFont(toQFont(form_.form.font()));
    buildMenu();
    buildControls();
    setTabOrder();
    bindWindow(form_.form, this, clientArea(), menuHeight());

    // Windows the form made before this view mirror at once; later ones as they come.
    if (form_.pictureWindow() != nullptr) {
        pictureWindowCreated(*form_.pictureWindow());
    }
    if (form_.colourWindow() != nullptr) {
        colourWindowCreated(*form_.colourWindow());
    }
    // Registered last, when every widget exists, so no host callback can reach a view still being
    // built.
    form_.setHost(this);
}

MainWindowView::~MainWindowView() {
    // Detached first, so the form does not call a host whose members are being destroyed.
    form_.setHost(nullptr);
}

void MainWindowView::endProgram() {
    // The view only signals; whoever connected endRequested decides what ending means.
    emit endRequested();
}

std::vector<std::string> MainWindowView::screenFonts() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) {
        names.push_back(family.toStdString());
    }
    return names;
}

void MainWindowView::pictureWindowCreated(MIV_Graphika& window) {
    pictureWindow_ = std::make_unique<PictureWindowView>(window, pictures_);
    // The picture window's display box gets the same naming as the thumbnail, so both follow the
    // neutral-names flag.
    pictureWindow_->displayBox()->setPictureNames([this](PictureId id) { return pictureName(id); });
}

// Another test than the built-in one need not be about plants: its lists and pictures get names
// that say only what they are.
void MainWindowView::useNeutralNames() {
    neutralNames_ = true;
    // Only the two item lists are renamed; picture names change through the flag, read each time
    // pictureName runs.
    lists_[kLeft]->setAccessibleName(QStringLiteral("Леви елементи"));
    lists_[kRight]->setAccessibleName(QStringLiteral("Десни елементи"));
}

// Picture n is the picture of item n: it is named with the item's left text.
QString MainWindowView::pictureName(PictureId id) const {
    const ContentList& left = form_.content().Danni[kLeft];
    // PictureId counts from 1: id 3 names entry 2 of the left list; 0 or anything past the count
    // gets the generic name.
    if (id < 1 || id > left.count()) {
        return neutralNames_ ? QStringLiteral("Картина") : QStringLiteral("Картина на растението");
    }
    // trimmed drops surrounding white space, so an entry " Бук " gives "Картина: Бук".
    return QStringLiteral("Картина: ") + toQString(left.entry(id - 1)).trimmed();
}

// The colour window's view is made when its form opens, beside this window, and destroyed just
// before the closed form; the closed form goes at the next turn of the event loop, when the
// handler that closed it has returned.
void MainWindowView::colourWindowCreated(Cwiat& window) {
    colourWindow_ = std::make_unique<ColourWindowView>(window, pictures_);
    const QRect screen = this->screen()->availableGeometry();
    const QRect main = frameGeometry();
    const int width = colourWindow_->frameGeometry().width();
    // Placed 8 pixels right of the main frame, but pulled left to keep the whole frame on the
    // available screen: with screen right 1919, main right 1500 and width 600, x is min(1509,
    // 1320) = 1320.
    colourWindow_->move(std::min(main.right() + 9, screen.right() + 1 - width), main.top());
}

void MainWindowView::colourWindowClosed(Cwiat& /*window*/) {
    // Queued, so the form is released only after the handler that closed it has returned.
    QMetaObject::invokeMethod(
        this, [this] { form_.releaseClosedColourWindow(); }, Qt::QueuedConnection);
}

void MainWindowView::colourWindowDestroying(Cwiat& window) {
    // Only when the view shows that very form; the destruction of any other Cwiat leaves the
    // current view alone.
    if (colourWindow_ && &colourWindow_->model() == &window) {
        colourWindow_.reset();
    }
}

void MainWindowView::buildMenu() {
    for (MenuCommand* command : {&form_.Izhod, &form_.Cwqt}) {
        bindMenu(*command, menuBar()->addAction(QString()));
    }
}

void MainWindowView::buildControls() {
    QWidget* client = clientArea();
    announcer_ = new Announcer(client);
    const std::array<const char*, 3> listNames{"Растения на български", "Латински имена",
                                               "Избрани двойки"};
    // The accessible names are matched to Slowo[i] by index.
    for (int i = 0; i < 3; ++i) {
        lists_[i] = new QListWidget(client);
        lists_[i]->setAccessibleName(QString::fromUtf8(listNames[i]));
        bindList(form_.Slowo[i], lists_[i]);
    }
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(client);
        bindButton(form_.Uprawl[i], buttons_[i]);
    }
    countLabel_ = new QLabel(client);
    // The count label and the text box also speak through the announcer; the verdict box does not.
    bindLabel(form_.Ndapis, countLabel_, announcer_);

    textBox_ = new TextView(client);
    textBox_->setAccessibleName(QStringLiteral("Указание и обяснения"));
    bindTextBox(form_.Prowerka[kTextBox], textBox_, announcer_);
    verdictBox_ = new QLineEdit(client);
    verdictBox_->setAccessibleName(QStringLiteral("Оценка на двойката"));
    bindTextBox(form_.Prowerka[kVerdictBox], verdictBox_);
    namePairsWithVerdicts(lists_[kPairs], verdictBox_);

    thumbnail_ = new PictureView(pictures_, client);
    thumbnail_->setClickDescription(
        QStringLiteral("Щракване отваря картината на растението в отделен прозорец"));
    bindPicture(form_.Grafika[kThumbnail], thumbnail_);
    // Names are looked up when needed, so a later useNeutralNames still applies.
    thumbnail_->setPictureNames([this](PictureId id) { return pictureName(id); });
    blankBox_ = new PictureView(pictures_, client);
    // The blank box is given no picture names.
    bindPicture(form_.Grafika[kBlankBox], blankBox_);
}

void MainWindowView::setTabOrder() {
    const std::array<QWidget*, 10> order{
        lists_[kLeft],    lists_[kRight], lists_[kPairs], buttons_[kIzbrah], buttons_[kWyrni],
        buttons_[kOceni], verdictBox_,    textBox_,       buttons_[kObqsni], thumbnail_};
    // Ten widgets give nine pairwise links, from the left list through to the thumbnail.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    // Accepted, unlike the colour window's close, and followed by the same handler the "Exit"
    // command runs.
    event->accept();
    form_.Izhod_Click();
}

}  // namespace miv::qt
