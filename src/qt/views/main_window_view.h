#pragma once

#include <array>
#include <memory>

#include "forms/main/miv.h"
#include "widgets/menu_window.h"

class QListWidget;
class QPushButton;
class QLabel;
class QLineEdit;

namespace miv::qt {

class Announcer;
class ColourWindowView;
class PictureStore;
class PictureView;
class PictureWindowView;
class TextView;

// The main window on screen: every control of the form at its design place, mirrored from its
// model; the learner's clicks and keys go back to the form's handlers. It is the form's host: it
// mirrors the windows the form opens and hands on the form's request to end the program. Its
// picture boxes, and those of the windows it mirrors, show the pictures of the store it is given.
class MainWindowView : public MenuWindow, public MainFormHost {
    Q_OBJECT
  public:
    MainWindowView(MIV& form, PictureStore& pictures, QWidget* parent = nullptr);
    ~MainWindowView() override;

    MIV& form() { return form_; }
    QListWidget* list(int index) const { return lists_[index]; }
    QPushButton* button(int index) const { return buttons_[index]; }
    QLabel* countLabel() const { return countLabel_; }
    TextView* textBox() const { return textBox_; }
    QLineEdit* verdictBox() const { return verdictBox_; }
    PictureView* thumbnail() const { return thumbnail_; }
    PictureWindowView* pictureWindow() const { return pictureWindow_.get(); }
    // What a screen reader is told without a move of the focus: the count, the per cent, the
    // explanation.
    Announcer* announcer() const { return announcer_; }
    // The colour window's view; it goes with its form, shortly after the form closes.
    ColourWindowView* colourWindow() const { return colourWindow_.get(); }

    // For a test other than the built-in one: names for assistive tools that fit any test, in
    // place of the built-in set's "Растения на български", "Латински имена" and "Картина на
    // растението" (the picture window's).
    void useNeutralNames();

  signals:
    // "Exit" or the frame's close box: the program ends (the program quits the application).
    void endRequested();

  protected:
    // Closing the main window through its frame ends the program, as "Exit" does.
    void closeEvent(QCloseEvent* event) override;

  private:
    void endProgram() override;
    std::vector<std::string> screenFonts() override;
    void pictureWindowCreated(MIV_Graphika& window) override;
    void colourWindowCreated(Cwiat& window) override;
    void colourWindowClosed(Cwiat& window) override;
    void colourWindowDestroying(Cwiat& window) override;

    void buildControls();
    void buildMenu();
    void setTabOrder();
    // The name assistive tools read for a picture box that shows this picture.
    QString pictureName(PictureId id) const;

    MIV& form_;
    PictureStore& pictures_;
    std::array<QListWidget*, 3> lists_{};
    std::array<QPushButton*, 4> buttons_{};
    QLabel* countLabel_ = nullptr;
    TextView* textBox_ = nullptr;
    QLineEdit* verdictBox_ = nullptr;
    PictureView* thumbnail_ = nullptr;
    PictureView* blankBox_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<PictureWindowView> pictureWindow_;
    std::unique_ptr<ColourWindowView> colourWindow_;
    bool neutralNames_ = false;
};

}  // namespace miv::qt
