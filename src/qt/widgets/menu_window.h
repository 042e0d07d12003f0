#pragma once

#include <QWidget>

class QMenuBar;

namespace miv::qt {

// A top-level window of a form: a menu bar across the top and the client area below it, which
// holds the form's controls. Lighter than a QMainWindow, whose tool bars, dock areas and status
// bar no form has. Its frame has a title, a close box and a minimise button: its size is fixed.
class MenuWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MenuWindow(QWidget* parent = nullptr);

    QMenuBar* menuBar() const { return menuBar_; }
    QWidget* clientArea() const { return client_; }
    // The height the menu bar takes from the window; none when the desktop shows the menu
    // outside the window.
    int menuHeight() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QMenuBar* menuBar_;
    QWidget* client_;
};

}  // namespace miv::qt
