/*
 * Builds the Qt main window over the MIV form: its menu, lists, buttons, label, text boxes and
 * pictures are each created and tied to the matching form member through the binding helpers, and
 * the window's geometry is bound below the menu bar. The form's picture window is mirrored by a
 * PictureWindowView, made at once if the form already has one, or later through
 * pictureWindowCreated. The destructor clears that callback. Closing the window runs the form's
 * Izhod_Click.
 */
#include "ui/qt/main_window_view.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/bindings.h"
#include "ui/qt/picture_view.h"
#include "ui/qt/picture_window_view.h"
#include "ui/qt/units.h"
#include "ui/qt/window_binding.h"

namespace miv::qt {

MainWindowView::MainWindowView(MIV& form, QWidget* parent) : QMainWindow(parent), form_(form) {
    setCentralWidget(new QWidget(this));
    // The font is set before the controls are built, so that they take it as their own.
    setFont(toQFont(form_.form.font()));
    buildMenu();
    buildControls();
    setTabOrder();
    // Bound after the controls exist, with the menu bar's height so the client area starts below
    // it.
    bindWindow(form_.form, this, centralWidget(), menuBar()->sizeHint().height());

    const auto mirrorPictureWindow = [this](MIV_Graphika& model) {
        // A new picture window replaces the view of any earlier one.
        pictureWindow_ = std::make_unique<PictureWindowView>(model);
    };
    if (form_.pictureWindow() != nullptr) {
        mirrorPictureWindow(*form_.pictureWindow());
    }
    form_.pictureWindowCreated = mirrorPictureWindow;
}

MainWindowView::~MainWindowView() {
    // The callback captures this, so it must not outlive the view.
    form_.pictureWindowCreated = nullptr;
}

void MainWindowView::buildMenu() {
    // One menu action for each command, Izhod first, then Cwqt.
    for (MenuCommand* command : {&form_.Izhod, &form_.Cwqt}) {
        bindMenu(*command, menuBar()->addAction(QString()));
    }
}

void MainWindowView::buildControls() {
    QWidget* client = centralWidget();
    const std::array<const char*, 3> listNames{"Растения на български", "Латински имена",
                                               "Избрани двойки"};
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
    bindLabel(form_.Ndapis, countLabel_);

    textBox_ = new QPlainTextEdit(client);
    textBox_->setAccessibleName(QStringLiteral("Указание и обяснения"));
    bindTextBox(form_.Prowerka[0], textBox_);
    verdictBox_ = new QLineEdit(client);
    bindTextBox(form_.Prowerka[1], verdictBox_);

    thumbnail_ = new PictureView(client);
    thumbnail_->setAccessibleName(QStringLiteral("Картина на растението"));
    bindPicture(form_.Grafika[0], thumbnail_);
    blankBox_ = new PictureView(client);
    bindPicture(form_.Grafika[1], blankBox_);
}

void MainWindowView::setTabOrder() {
    const std::array<QWidget*, 10> order{lists_[0],   lists_[1],   lists_[2],   buttons_[0],
                                         buttons_[1], buttons_[2], verdictBox_, textBox_,
                                         buttons_[3], thumbnail_};
    // Each widget is chained to the next; blankBox_ and countLabel_ are left out of the chain.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    event->accept();
    // The event is always accepted, and the form's exit handling runs.
    form_.Izhod_Click();
}

}  // namespace miv::qt
